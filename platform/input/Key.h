// The keys the game answers, named for what they are on a desktop keyboard. The window's keyboard
// and a game pad both speak them (a pad's buttons are mapped onto these), so everything past the
// input service sees keys only, whatever the window system or the device.
#pragma once
#include <cstdint>

namespace platform {

enum class Key : uint8_t { None, Digit1, Digit2, Digit3, Space, Enter, Escape, Tab, Left, Right, Up, Down, P };

inline constexpr int kKeyCount = static_cast<int>(Key::P) + 1;

}  // namespace platform
