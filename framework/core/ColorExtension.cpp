// Colour conversions.
#include "framework/core/ColorExtension.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace qlFW::Utility {
namespace {

// Rounds to nearest, halves away from zero: 0.5 gives 127.5, then 128, written as "80".
int ToByte(float channel) {
  // Out-of-range channels (an over-bright tint, say) still give two digits.
  return static_cast<int>(std::clamp(std::lround(channel * 255.0f), 0L, 255L));
}

// The caller must ensure two characters exist from the given offset, as no length is checked here.
float ReadByte(std::string_view text, size_t at) {
  unsigned value = 0;
  const char* first = text.data() + at;
  auto [end, error] = std::from_chars(first, first + 2, value, 16);
  // Parsing stops at the first bad digit without an error, so "1G" is caught only by the end
  // check.
  if (error != std::errc() || end != first + 2)
    throw std::invalid_argument("not a hexadecimal colour: " + std::string(text));
  return static_cast<float>(value) / 255.0f;
}

}  // namespace

std::string ColorExtension::ColorToHex(const platform::Color& color) {
  // Eight digits plus the terminator; ToByte's clamp keeps each channel to two.
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                ToByte(color.a));
  return text;
}

platform::Color ColorExtension::HexToColor(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  std::string digits(hex);
  // Pads on the right, without doubling digits: "F80" becomes "F80FFF", and empty text becomes
  // white.
  if (digits.size() <= 5) digits.append(6 - digits.size(), 'F');
  float alpha = digits.size() == 8 ? ReadByte(digits, 6) : 1.0f;
  return {ReadByte(digits, 0), ReadByte(digits, 2), ReadByte(digits, 4), alpha};
}

}  // namespace qlFW::Utility
