// The held arrow keys as a turn.
#include "game/ui/ArrowKeysTurn.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

using platform::Input;
using platform::Key;

// Scales the difference of the two keys by the frame time: at 60 degrees a second, right held for
// a 0.02 s frame gives 1.2.
std::optional<float> ArrowKeysTurn(float degreesPerSecond) {
  bool right = Input::KeyHeld(Key::Right), left = Input::KeyHeld(Key::Left);
  if (!right && !left) return std::nullopt;
  return static_cast<float>((right ? 1 : 0) - (left ? 1 : 0)) * degreesPerSecond * platform::Time::DeltaTime();
}
