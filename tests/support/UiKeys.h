// A keyboard for suites: keys that go down and up, and the mouse wheel, through the input
// service and the real event system, one frame per step (as the window's keyboard and a game pad
// feed them).
#pragma once
#include "platform/input/Input.h"
#include "tests/support/World.h"

namespace testsupport {

class UiKeys {
 public:
  explicit UiKeys(World& world) : world_(world) {}

  // Each pushes its event and runs one frame.
  void Down(platform::Key key);
  void Up(platform::Key key);
  // Down, one frame, up, one frame.
  void Press(platform::Key key);
  // Down, held for `seconds`, up.
  void Hold(platform::Key key, float seconds);
  // `steps` notches of the wheel with the pointer at `at` (positive: scrolling up).
  void Wheel(platform::Vector2 at, int steps);

 private:
  World& world_;
};

}  // namespace testsupport
