// The arrow beside a password wheel that points the shorter way from the digit in the window to
// the wheel's marked digit: scrolling up brings the next digit (0, 1, 2, ...) into the window,
// scrolling down the one before. Gone once the marked digit is in the window.
#pragma once
#include <string_view>

namespace PasswordWheelHint {

inline constexpr std::string_view kUp = "\xE2\x96\xB2";    // ▲
inline constexpr std::string_view kDown = "\xE2\x96\xBC";  // ▼

// +1 to scroll up, -1 down, 0 when `shown` is the target or the wheel has none (negative).
// Five steps either way is a tie, taken upwards.
inline int Direction(int shown, int target) {
  if (target < 0 || shown == target) return 0;
  int up = ((target - shown) % 10 + 10) % 10;
  return up <= 5 ? 1 : -1;
}

inline std::string_view Arrow(int direction) { return direction > 0 ? kUp : direction < 0 ? kDown : ""; }

}  // namespace PasswordWheelHint
