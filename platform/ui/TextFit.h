// Fitting a text into its rectangle: a text wider than its box is set smaller, down to a floor
// of its size (kFloor), and one still too wide at the floor breaks into lines at its spaces
// (and between the characters of scripts written without spaces). Lines still too wide, or more
// lines than the box is high, overflow, and say so.
#pragma once
#include <string>

#include "platform/math/Vector2.h"

namespace platform {

class Font;

struct FittedText {
  std::string text;  // with the breaks the fit added
  float size = 0;    // the em size it is set at
  bool overflows = false;
};

namespace TextFit {

// The smallest share of its own size a text is set at before it wraps.
inline constexpr float kFloor = 0.7f;

// `box` is the rectangle's size; a box without width leaves the text as it is.
FittedText Fit(const Font& font, const std::string& text, float size, float lineSpacing, Vector2 box);

}  // namespace TextFit
}  // namespace platform
