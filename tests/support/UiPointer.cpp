// Pointer moves on UI elements.
#include "tests/support/UiPointer.h"

#include <gtest/gtest.h>

#include "platform/ui/UiLocator.h"

namespace testsupport {

using platform::Vector2;

bool UiPointer::Exists(const std::string& path) { return platform::UiLocator::Find(path) != nullptr; }

Vector2 UiPointer::ScreenPointOf(const std::string& path) {
  std::optional<Vector2> point = platform::UiLocator::ScreenPointOf(path);
  // ADD_FAILURE marks the test failed without stopping it, so TapOn with a wrong path still taps,
  // at the origin.
  if (!point) ADD_FAILURE() << "no UI element at '" << path << "'";
  return point.value_or(Vector2{});
}

void UiPointer::Press(Vector2 at) {
  at_ = at;
  finger_.Press(at);
  world_.Step();
}

void UiPointer::MoveTo(Vector2 to) {
  at_ = to;
  finger_.Move(to);
  world_.Step();
}

void UiPointer::Release(Vector2 at) {
  at_ = at;
  finger_.Release(at);
  world_.Step();
}

// Lifts the finger where it last was: Press, MoveTo and Release(at) all keep at_ current.
void UiPointer::Release() { Release(at_); }

void UiPointer::Tap(Vector2 at) {
  Press(at);
  Release(at);
}

void UiPointer::Hold(Vector2 at, float seconds) {
  Press(at);
  world_.StepSeconds(seconds);
  Release(at);
}

void UiPointer::Drag(Vector2 from, Vector2 to, int steps) {
  Press(from);
  // Press has already put the finger at `from`, so the count starts at 1: ten steps give 0.1, 0.2
  // and so on to 1.0, which lands on `to`. With `steps` 0 the loop, and its division, is skipped.
  for (int i = 1; i <= steps; ++i)
    MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

void UiPointer::DragOn(const std::string& path, Vector2 delta, int steps) {
  Vector2 from = ScreenPointOf(path);
  Drag(from, from + delta, steps);
}

}  // namespace testsupport
