// DOM key values to the engine's keys, and wheel deltas to notches.
#include "platform/app/web/WebKeys.h"

#include <cmath>

namespace platform::WebKeys {
namespace {

// What one notch of a mouse wheel is in each delta mode: Chromium reports 100 pixels at a
// pixel ratio of 1, Firefox 3 lines, and a page is taken as a notch.
constexpr double kPixelsPerNotch = 100;
constexpr double kLinesPerNotch = 3;

}  // namespace

// The key value, not the physical key: like the desktop's key codes it follows the keyboard's
// layout, and the number pad's digits and Enter give the same values as the main block's.
std::optional<Key> KeyOf(std::string_view key) {
  if (key == "1") return Key::Digit1;
  if (key == "2") return Key::Digit2;
  if (key == "3") return Key::Digit3;
  if (key == " ") return Key::Space;
  if (key == "Enter") return Key::Enter;
  if (key == "Escape") return Key::Escape;
  if (key == "Tab") return Key::Tab;
  if (key == "ArrowLeft") return Key::Left;
  if (key == "ArrowRight") return Key::Right;
  if (key == "ArrowUp") return Key::Up;
  if (key == "ArrowDown") return Key::Down;
  if (key == "p" || key == "P") return Key::P;
  return std::nullopt;
}

int WheelNotches::Take(double deltaY, unsigned long deltaMode) {
  const double perNotch = deltaMode == 0 ? kPixelsPerNotch : deltaMode == 1 ? kLinesPerNotch : 1;
  carried_ -= deltaY / perNotch;
  const double whole = std::trunc(carried_);
  carried_ -= whole;
  return static_cast<int>(whole);
}

}  // namespace platform::WebKeys
