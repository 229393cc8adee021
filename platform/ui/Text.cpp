// Text layout: lines of glyphs on baselines, the block aligned in the rectangle, each glyph a quad
// from the font's atlas rasterised at the size the text covers on screen.
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/ResourceStore.h"
#include "platform/ui/Utf8Decode.h"
#include "platform/assets/FieldReader.h"

namespace platform {

namespace {
using Line = std::vector<uint32_t>;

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

float LineWidth(const Font& font, const Line& line, float size) {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    width += font.Advance(line[i], size);
    if (i + 1 < line.size()) width += font.Kerning(line[i], line[i + 1], size);
  }
  return width;
}

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower
}  // namespace

std::shared_ptr<Font> Text::EffectiveFont() const {
  if (font_) return font_;
  if (defaultFont_) return defaultFont_;
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  defaultFont_ = engine->Service<ResourceStore>().Load<Font>(kDefaultFontPath);
  return defaultFont_;
}

float Text::PreferredWidth() const {
  auto font = EffectiveFont();
  if (!font) return 0;
  float widest = 0;
  for (const Line& line : SplitLines(text_)) widest = std::max(widest, LineWidth(*font, line, static_cast<float>(fontSize_)));
  return widest;
}

float Text::PreferredHeight() const {
  auto font = EffectiveFont();
  if (!font || text_.empty()) return 0;
  auto size = static_cast<float>(fontSize_);
  size_t lines = SplitLines(text_).size();
  return font->Ascent(size) - font->Descent(size) + static_cast<float>(lines - 1) * font->LineHeight(size) * lineSpacing_;
}

void Text::Populate(const GraphicContext& context, GraphicQuads& out) const {
  RectTransform* rect = Rectangle();
  auto font = EffectiveFont();
  if (!rect || !font || text_.empty() || fontSize_ <= 0) return;
  auto size = static_cast<float>(fontSize_);
  int pixelSize = std::max(1, static_cast<int>(std::lround(size * context.pixelsPerUnit)));
  float unitsPerPixel = size / static_cast<float>(pixelSize);
  Rect area = rect->GetRect();
  std::vector<Line> lines = SplitLines(text_);
  float step = font->LineHeight(size) * lineSpacing_;
  float blockHeight = font->Ascent(size) - font->Descent(size) + static_cast<float>(lines.size() - 1) * step;
  float top = Row(alignment_) == 0 ? area.YMax()
            : Row(alignment_) == 1 ? area.Center().y + blockHeight * 0.5f
                                   : area.YMin() + blockHeight;
  float baseline = top - font->Ascent(size);
  size_t first = out.size();
  for (const Line& line : lines) {
    float width = LineWidth(*font, line, size);
    float pen = Column(alignment_) == 0 ? area.XMin()
              : Column(alignment_) == 1 ? area.Center().x - width * 0.5f
                                        : area.XMax() - width;
    for (size_t i = 0; i < line.size(); ++i) {
      const Font::Glyph& glyph = font->GlyphAt(line[i], pixelSize);
      if (glyph.atlasArea.width > 0) {
        Vector2 min{pen + glyph.offset.x * unitsPerPixel, baseline + glyph.offset.y * unitsPerPixel};
        Vector2 max = min + glyph.atlasArea.Size() * unitsPerPixel;
        GraphicQuad quad;
        quad.corners = {min, Vector2{min.x, max.y}, max, Vector2{max.x, min.y}};
        Rect a = glyph.atlasArea;
        quad.uvs = {a.Min(), Vector2{a.XMin(), a.YMax()}, a.Max(), Vector2{a.XMax(), a.YMin()}};  // scaled below
        quad.color = DrawColor();
        out.push_back(std::move(quad));
      }
      pen += font->Advance(line[i], size);
      if (i + 1 < line.size()) pen += font->Kerning(line[i], line[i + 1], size);
    }
    baseline -= step;
  }
  // The atlas may have grown while this text added glyphs: texture coordinates use its final size.
  const std::shared_ptr<Texture>& texture = font->AtlasTexture();
  float w = static_cast<float>(font->Atlas().Width()), h = static_cast<float>(font->Atlas().Height());
  for (size_t q = first; q < out.size(); ++q) {
    for (Vector2& uv : out[q].uvs) uv = {uv.x / w, uv.y / h};
    out[q].texture = texture;
  }
}

void Text::ReadFields(const FieldReader& f) {
  ReadGraphicFields(f);
  f.Read("text", text_);
  f.Read("font", font_);
  f.Read("fontSize", fontSize_);
  f.ReadNamed("alignment", alignment_,
              {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}});
  f.Read("lineSpacing", lineSpacing_);
}

}  // namespace platform
