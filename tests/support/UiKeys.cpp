// The suites' keyboard.
#include "tests/support/UiKeys.h"

namespace testsupport {

using platform::Input;

void UiKeys::Down(platform::Key key) {
  Input::Get().PushKeyDown(key);
  world_.Step();
}

void UiKeys::Up(platform::Key key) {
  Input::Get().PushKeyUp(key);
  world_.Step();
}

void UiKeys::Press(platform::Key key) {
  Down(key);
  Up(key);
}

// Down already runs one frame with the key held, so the hold lasts that frame plus `seconds`
// rounded up to whole frames; Up's frame then carries the release.
void UiKeys::Hold(platform::Key key, float seconds) {
  Down(key);
  world_.StepSeconds(seconds);
  Up(key);
}

void UiKeys::Wheel(platform::Vector2 at, int steps) {
  Input::Get().PushWheel(at, steps);
  world_.Step();
}

}  // namespace testsupport
