// Shrinking, then wrapping.
#include "platform/ui/TextFit.h"

#include <cmath>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8Decode.h"

namespace platform::TextFit {
namespace {

// Chinese, Japanese and Korean run on without spaces: a line may break before any of their
// characters, but not before the punctuation that closes a phrase.
bool BreaksBefore(uint32_t c) {
  const bool closing = c == 0x3001 || c == 0x3002 || c == 0xFF01 || c == 0xFF0C || c == 0xFF1A || c == 0x2026 ||
                       c == 0xFF1F || c == 0x30FC;
  // The limit takes in everything above it, emoji included, not just the three scripts.
  return c >= 0x2E80 && !closing;
}

// The lead byte carries the top bits and each further byte six more: 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Encode(const std::vector<uint32_t>& text) {
  std::string out;
  for (uint32_t c : text) AppendUtf8(out, c);
  return out;
}

float Width(const Font& font, const std::vector<uint32_t>& line, float size) {
  return TextLayout::PreferredWidth(font, Encode(line), size);
}

// Greedy breaking: each line takes as many words as fit; a word wider than the line stands alone.
std::string Wrap(const Font& font, const std::string& text, float size, float width) {
  // `line` is the line still being filled; finished lines move to `out` with their break.
  std::vector<uint32_t> out, line;
  size_t lastBreak = 0;  // in `line`: where it may break (0: nowhere yet)
  bool breakIsSpace = false;
  for (uint32_t c : DecodeUtf8(text)) {
    if (c == '\n') {
      out.insert(out.end(), line.begin(), line.end());
      out.push_back('\n');
      line.clear();
      lastBreak = 0;
      continue;
    }
    if (c == ' ' && !line.empty()) {
      // Noted before the character is added, so this index is that of the space itself. A later
      // break replaces an earlier one, which makes lines as long as they can be.
      lastBreak = line.size();
      breakIsSpace = true;
    } else if (BreaksBefore(c) && !line.empty()) {
      lastBreak = line.size();
      breakIsSpace = false;
    }
    line.push_back(c);
    // With no break noted the line just grows, which is how an overlong word stays whole.
    if (lastBreak > 0 && Width(font, line, size) > width) {
      out.insert(out.end(), line.begin(), line.begin() + static_cast<long>(lastBreak));
      out.push_back('\n');
      // The space at a break is dropped, while a character broken before opens the next line. With
      // room for five equal characters, "aa bb cc" becomes "aa bb" and "cc".
      line.erase(line.begin(), line.begin() + static_cast<long>(lastBreak + (breakIsSpace ? 1 : 0)));
      lastBreak = 0;
    }
  }
  out.insert(out.end(), line.begin(), line.end());
  return Encode(out);
}

}  // namespace

FittedText Fit(const Font& font, const std::string& text, float size, float lineSpacing, Vector2 box) {
  FittedText fitted{text, size, false};
  if (box.x <= 0 || text.empty()) return fitted;
  // Size 14 gives 9.8, rounded up to 10, so 14, 13, 12, 11 and 10 are tried in turn.
  const float floor = std::ceil(size * kFloor);
  // Stands if no size in the loop fits.
  fitted.size = floor;
  for (float s = size; s >= floor; s -= 1) {
    if (TextLayout::PreferredWidth(font, text, s) <= box.x) {
      fitted.size = s;
      break;
    }
  }
  // True only when the loop found nothing, so wrapped text is always at the floor size.
  if (TextLayout::PreferredWidth(font, text, fitted.size) > box.x) fitted.text = Wrap(font, text, floor, box.x);
  TextSettings settings;
  settings.size = fitted.size;
  settings.lineSpacing = lineSpacing;
  // Measured again after wrapping, since a single long word can still be too wide. Height never
  // shrinks the text; it only counts here, and only for a box that has one.
  fitted.overflows = TextLayout::PreferredWidth(font, fitted.text, fitted.size) > box.x ||
                     (box.y > 0 && TextLayout::PreferredHeight(font, fitted.text, settings) > box.y);
  return fitted;
}

}  // namespace platform::TextFit
