// The page's keyboard and wheel as the engine's keys and notches, mapped as the desktop window's
// are (SdlKeys, SdlPointer): the same keys do the same things in the browser.
#pragma once
#include <optional>
#include <string_view>

#include "platform/input/Key.h"

namespace platform::WebKeys {

// The engine's key for a DOM key value (KeyboardEvent.key: "Escape", "ArrowLeft", " ", "p",
// ...); empty for a key the game does not answer.
std::optional<Key> KeyOf(std::string_view domKey);

// Wheel deltas as whole notches (positive away from the player, as on the desktop). A mouse
// gives a notch per event; a touchpad gives many small deltas, whose sum is kept until it makes
// a notch.
class WheelNotches {
 public:
  // `deltaY` in the DOM's sense (positive towards the player), in the unit `deltaMode` names:
  // 0 pixels, 1 lines, 2 pages.
  int Take(double deltaY, unsigned long deltaMode);

 private:
  double carried_ = 0;  // notches not yet whole, in notches
};

}  // namespace platform::WebKeys
