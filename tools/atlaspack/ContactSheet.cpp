// The contact sheet, lettered with the engine's own font rasteriser.
#include "tools/atlaspack/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"

namespace atlaspack {
namespace {

// Eight cells of 200 with a gap of 8 before each and after the last make the sheet 8 * 208 + 8 =
// 1672 pixels wide. A cell is the checkered box with the label strip under it, and the strip's 44
// rows must hold both text lines, whose baselines lie 18 and 38 below the box.
constexpr int kColumns = 8;
constexpr int kCellWidth = 200, kBoxHeight = 170, kLabelHeight = 44, kGap = 8, kTitleHeight = 56;
constexpr int kChecker = 12;
constexpr uint8_t kBackground[4] = {38, 44, 56, 255};
constexpr uint8_t kCheckerDark[4] = {84, 96, 112, 255}, kCheckerLight[4] = {108, 122, 140, 255};

// Does no clipping: the caller keeps the rectangle inside the picture.
void Fill(Picture& p, int x0, int y0, int w, int h, const uint8_t* colour) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) std::copy_n(colour, 4, p.At(x, y));
  }
}

class Lettering {
 public:
  explicit Lettering(std::shared_ptr<platform::Font> font) : font_(std::move(font)) {}

  float Width(const std::string& text, int px) const {
    float w = 0;
    // Each byte counts as one character code. The cast keeps bytes above 127 from turning into
    // negative numbers, and Draw steps through text the same way, so the widths agree.
    for (char c : text) w += font_->Advance(static_cast<unsigned char>(c), static_cast<float>(px));
    return w;
  }

  // White text with its baseline at `baseline`, clipped to the picture.
  void Draw(Picture& p, const std::string& text, float x, int baseline, int px) {
    for (char ch : text) {
      const auto c = static_cast<uint32_t>(static_cast<unsigned char>(ch));
      const auto& glyph = font_->GlyphAt(c, px);
      const auto& atlas = font_->Atlas();
      const int w = static_cast<int>(glyph.atlasArea.width), h = static_cast<int>(glyph.atlasArea.height);
      const int left = static_cast<int>(std::lround(x + glyph.offset.x));
      // offset.y is the height of the glyph's bottom edge above the baseline, while y grows
      // downwards here. With baseline 38, offset.y -4 and h 20 the top is 38 + 4 - 20 = 22, and
      // the glyph reaches 4 rows below the baseline.
      const int top = baseline - static_cast<int>(glyph.offset.y) - h;
      for (int row = 0; row < h; ++row) {
        // The font atlas has its bottom row first, so the glyph's rows are read from the last
        // back.
        const int ay = static_cast<int>(glyph.atlasArea.y) + (h - 1 - row);
        for (int col = 0; col < w; ++col) {
          const int ax = static_cast<int>(glyph.atlasArea.x) + col;
          const uint8_t coverage = atlas.Pixels()[static_cast<size_t>(ay) * atlas.Width() + ax];
          const int px0 = left + col, py0 = top + row;
          if (coverage == 0 || px0 < 0 || py0 < 0 || px0 >= p.width || py0 >= p.height) continue;
          uint8_t* d = p.At(px0, py0);
          // Moves the channel towards white by the coverage: 38 at coverage 128 becomes 38 + 217 *
          // 128 / 255 = 146. Alpha is left alone, which suits the sheet because its background is
          // opaque.
          for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(d[k] + (255 - d[k]) * coverage / 255);
        }
      }
      // The pen keeps its fraction and is rounded anew for each glyph, so rounding errors do not
      // add up along the line.
      x += font_->Advance(c, static_cast<float>(px));
    }
  }

 private:
  std::shared_ptr<platform::Font> font_;
};

// A name too wide for its cell loses letters from the end, marked with "..".
std::string Fit(const Lettering& letters, std::string text, int px, float width) {
  if (letters.Width(text, px) <= width) return text;
  while (!text.empty() && letters.Width(text + "..", px) > width) text.pop_back();
  // When not even one letter fits, the loop stops at the empty text and the result is just "..".
  return text + "..";
}

}  // namespace

std::optional<Picture> RenderContactSheet(const std::string& title, const std::vector<SheetEntry>& entries,
                                          std::vector<uint8_t> fontBytes) {
  auto font = platform::Font::FromBytes(std::move(fontBytes), "sheet");
  if (!font) return std::nullopt;
  Lettering letters(font);
  // Rounds up, so 17 entries take (17 + 7) / 8 = 3 rows; no entries give no rows, and the sheet
  // holds only the title.
  const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
  const int cellHeight = kBoxHeight + kLabelHeight;
  Picture sheet(kColumns * (kCellWidth + kGap) + kGap, kTitleHeight + rows * (cellHeight + kGap) + kGap);
  Fill(sheet, 0, 0, sheet.width, sheet.height, kBackground);
  letters.Draw(sheet, title, kGap, 38, 24);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Entry 10 sits in column 2 of row 1: cx = 8 + 2 * 208 = 424 and cy = 56 + 222 = 278.
    const int cx = kGap + static_cast<int>(i % kColumns) * (kCellWidth + kGap);
    const int cy = kTitleHeight + static_cast<int>(i / kColumns) * (cellHeight + kGap);
    for (int y = 0; y < kBoxHeight; y += kChecker) {
      for (int x = 0; x < kCellWidth; x += kChecker) {
        const bool dark = ((x / kChecker) + (y / kChecker)) % 2 == 0;
        // Neither 200 nor 170 divides by 12, so the last squares are cut to 8 wide and 2 high;
        // uncut they would spill out of the box.
        Fill(sheet, cx + x, cy + y, std::min(kChecker, kCellWidth - x), std::min(kChecker, kBoxHeight - y),
             dark ? kCheckerDark : kCheckerLight);
      }
    }
    // The entry's pointer must be set and its picture must live until this call returns.
    const Picture& sprite = *entries[i].picture;
    // The 8 taken off keeps at least 4 pixels of checkerboard on each side. A 400 x 100 sprite
    // gets scale 192 / 400 = 0.48 and is shown as 192 x 48, labelled "shown at 48%".
    const Picture shown = ShrinkToFit(sprite, kCellWidth - 8, kBoxHeight - 8);
    BlendOver(sheet, shown, cx + (kCellWidth - shown.width) / 2, cy + (kBoxHeight - shown.height) / 2);
    letters.Draw(sheet, Fit(letters, entries[i].name, 15, kCellWidth - 6), cx + 3, cy + kBoxHeight + 18, 15);
    std::string size = std::to_string(sprite.width) + " x " + std::to_string(sprite.height);
    if (shown.width != sprite.width) size += "  (shown at " + std::to_string(shown.width * 100 / sprite.width) + "%)";
    if (entries[i].sliced) size += "  sliced";
    letters.Draw(sheet, size, cx + 3, cy + kBoxHeight + 38, 13);
  }
  return sheet;
}

}  // namespace atlaspack
