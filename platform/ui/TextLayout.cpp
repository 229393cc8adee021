// Line breaking, alignment and glyph placement.
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Utf8Decode.h"

namespace platform::TextLayout {

namespace {
using Line = std::vector<uint32_t>;

// There is always at least one line: empty text gives one empty line, and "a\n" gives two.
// Dropping '\r' makes "\r\n" a single break.
std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines(1);
  for (uint32_t cp : DecodeUtf8(text)) {
    if (cp == '\n')
      lines.emplace_back();
    else if (cp != '\r')
      lines.back().push_back(cp);
  }
  return lines;
}

// Kerning applies between neighbours, not after the last character. AppendQuads moves its pen by
// the same sums, and the two must agree or centred and right-aligned lines would shift.
float LineWidth(const Font& font, const Line& line, float size) {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    width += font.Advance(line[i], size);
    if (i + 1 < line.size()) width += font.Kerning(line[i], line[i + 1], size);
  }
  return width;
}

// Needs at least one line, as lines - 1 is unsigned. With ascent 12, descent -3, line height 18
// and spacing 1, three lines take 15 + 2 * 18 = 51.
float BlockHeight(const Font& font, size_t lines, const TextSettings& s) {
  return font.Ascent(s.size) - font.Descent(s.size) +
         static_cast<float>(lines - 1) * font.LineHeight(s.size) * s.lineSpacing;
}

// Both this and Row rest on the order of TextAnchor, three columns to a row: LowerCenter is 7, so
// column 1 and row 2.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower
}  // namespace

float PreferredWidth(const Font& font, const std::string& text, float size) {
  float widest = 0;
  for (const Line& line : SplitLines(text)) widest = std::max(widest, LineWidth(font, line, size));
  return widest;
}

float PreferredHeight(const Font& font, const std::string& text, const TextSettings& settings) {
  // Tested here because SplitLines would count empty text as one line.
  return text.empty() ? 0 : BlockHeight(font, SplitLines(text).size(), settings);
}

void AppendQuads(Font& font, const std::string& text, const TextSettings& s, const Rect& area, float pixelsPerUnit,
                 GraphicQuads& out) {
  if (text.empty() || s.size <= 0) return;
  // Glyphs are rasterised at whole pixels but placed in design units. Size 14 at 1.5 pixels per
  // unit gives 21 pixels, each 14 / 21 of a unit. The minimum of 1 keeps the next division from
  // dividing by zero.
  int pixelSize = std::max(1, static_cast<int>(std::lround(s.size * pixelsPerUnit)));
  float unitsPerPixel = s.size / static_cast<float>(pixelSize);
  std::vector<Line> lines = SplitLines(text);
  float step = font.LineHeight(s.size) * s.lineSpacing;
  float blockHeight = BlockHeight(font, lines.size(), s);
  // y grows upwards, so this is the block's upper edge and baselines step down from it.
  float top = Row(s.alignment) == 0   ? area.YMax()
              : Row(s.alignment) == 1 ? area.Center().y + blockHeight * 0.5f
                                      : area.YMin() + blockHeight;
  float baseline = top - font.Ascent(s.size);
  // `out` may already hold quads; only those added from here on are scaled and textured below.
  size_t first = out.size();
  for (const Line& line : lines) {
    float width = LineWidth(font, line, s.size);
    float pen = Column(s.alignment) == 0   ? area.XMin()
                : Column(s.alignment) == 1 ? area.Center().x - width * 0.5f
                                           : area.XMax() - width;
    for (size_t i = 0; i < line.size(); ++i) {
      const Font::Glyph& glyph = font.GlyphAt(line[i], pixelSize);
      // A glyph without a picture, such as a space, adds no quad but still moves the pen.
      if (glyph.atlasArea.width > 0) {
        Vector2 min{pen + glyph.offset.x * unitsPerPixel, baseline + glyph.offset.y * unitsPerPixel};
        Vector2 max = min + glyph.atlasArea.Size() * unitsPerPixel;
        GraphicQuad quad;
        quad.corners = {min, Vector2{min.x, max.y}, max, Vector2{max.x, min.y}};
        Rect a = glyph.atlasArea;
        quad.uvs = {a.Min(), Vector2{a.XMin(), a.YMax()}, a.Max(), Vector2{a.XMax(), a.YMin()}};  // scaled below
        quad.color = s.color;
        out.push_back(std::move(quad));
      }
      // Advances use the design size, not the pixel size, so line widths do not change with the
      // screen's scale.
      pen += font.Advance(line[i], s.size);
      if (i + 1 < line.size()) pen += font.Kerning(line[i], line[i + 1], s.size);
    }
    baseline -= step;
  }
  // The atlas may have grown while this text added glyphs: texture coordinates use its final size.
  const std::shared_ptr<Texture>& texture = font.AtlasTexture();
  float w = static_cast<float>(font.Atlas().Width()), h = static_cast<float>(font.Atlas().Height());
  for (size_t q = first; q < out.size(); ++q) {
    // From atlas pixels to shares of the atlas: 64 in a width of 256 becomes 0.25.
    for (Vector2& uv : out[q].uvs) uv = {uv.x / w, uv.y / h};
    out[q].texture = texture;
  }
}

}  // namespace platform::TextLayout
