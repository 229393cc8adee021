// Colour to and from hexadecimal text: "RRGGBBAA" out, "#RRGGBB", "RRGGBBAA" or a short form
// padded with F in.
#pragma once
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace qlFW::Utility {

class ColorExtension {
 public:
  // The colour the UI uses for "nothing": white, fully transparent, until someone changes it.
  static inline platform::Color clearColor{1, 1, 1, 0};

  // Upper-case red, green, blue, alpha; each channel rounded to the nearest of 0..255.
  static std::string ColorToHex(const platform::Color& color);
  // Throws std::invalid_argument when a digit the colour needs is not hexadecimal.
  static platform::Color HexToColor(std::string_view hex);
};

}  // namespace qlFW::Utility
