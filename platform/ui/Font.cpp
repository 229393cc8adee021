// Font metrics and glyph rasterisation over stb_truetype (compiled here, private to this file).
#include "platform/ui/Font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/TrueTypeCheck.h"

namespace platform {

// Turns TrueType bytes into text metrics and glyph pictures. FromBytes checks the data and builds
// the font around it. After that, metric calls multiply stored font-unit values by Scale, and
// character lookups go through the GlyphIndex cache. GlyphAt rasterises a glyph into the atlas
// once for each codepoint and pixel size. AtlasTexture uploads the atlas only when its version has
// moved, so ask for it after the glyphs of a text have been requested.
struct Font::Info {
  stbtt_fontinfo font{};
  int ascent = 0, descent = 0, lineGap = 0;
};

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name) {
  // stb_truetype trusts the file's offsets and counts: they are checked before it reads any.
  if (std::string fault = TrueTypeFault(bytes); !fault.empty()) {
    Log::Error("Font \"" + name + "\" is damaged: " + fault);
    return nullptr;
  }
  auto info = std::make_unique<Info>();
  if (!stbtt_InitFont(&info->font, bytes.data(), 0)) {
    Log::Error("Font \"" + name + "\": not a TrueType font");
    return nullptr;
  }
  stbtt_GetFontVMetrics(&info->font, &info->ascent, &info->descent, &info->lineGap);
  // The font info points into the bytes; the vector's buffer moves with it unchanged.
  return std::shared_ptr<Font>(new Font(std::move(bytes), std::move(name), std::move(info)));
}

Font::Font(std::vector<uint8_t> bytes, std::string name, std::unique_ptr<Info> info)
    : bytes_(std::move(bytes)), name_(std::move(name)), info_(std::move(info)) {}

Font::~Font() = default;

float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info_->font, size); }

int Font::GlyphIndex(uint32_t codepoint) const {
  auto it = glyphIndex_.find(codepoint);
  if (it != glyphIndex_.end()) return it->second;
  int index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
  // A character map may name glyphs the font does not have; those draw as the missing glyph.
  if (index < 0 || index >= info_->font.numGlyphs) index = 0;
  glyphIndex_.emplace(codepoint, index);
  return index;
}

float Font::Ascent(float size) const { return info_->ascent * Scale(size); }
float Font::Descent(float size) const { return info_->descent * Scale(size); }
// Descent is negative, so subtracting it adds its depth: 800 - (-200) + 100 gives 1100 units, or
// 22 at size 20 with 1000 units to the em.
float Font::LineHeight(float size) const { return (info_->ascent - info_->descent + info_->lineGap) * Scale(size); }

float Font::Advance(uint32_t codepoint, float size) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_->font, GlyphIndex(codepoint), &advance, &bearing);
  return advance * Scale(size);
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
  int a = GlyphIndex(left), b = GlyphIndex(right);
  // The left glyph fills the high half, so the pairs (3, 5) and (5, 3) get different keys.
  uint64_t pair = (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
  auto it = kerning_.find(pair);
  if (it == kerning_.end()) it = kerning_.emplace(pair, stbtt_GetGlyphKernAdvance(&info_->font, a, b)).first;
  return static_cast<float>(it->second) * Scale(size);
}

const Font::Glyph& Font::GlyphAt(uint32_t codepoint, int pixelSize) {
  uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint16_t>(pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph glyph{};
  float scale = Scale(static_cast<float>(pixelSize));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int index = GlyphIndex(codepoint);
  stbtt_GetGlyphBitmapBox(&info_->font, index, scale, scale, &x0, &y0, &x1, &y1);
  int w = x1 - x0, h = y1 - y0;
  if (w > atlas_.Width() || h > GlyphAtlas::kMaxHeight) {
    // A glyph box this large cannot go into the atlas: nothing is rasterised for it.
    Log::Warning("Font \"" + name_ + "\": glyph " + std::to_string(index) + " is too large to draw at " +
                 std::to_string(pixelSize) + " pixels");
  } else if (w > 0 && h > 0) {
    std::vector<uint8_t> coverage(static_cast<size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&info_->font, coverage.data(), w, h, w, scale, scale, index);
    if (auto area = atlas_.Add(w, h, coverage.data(), w)) {
      glyph.atlasArea = *area;
      // The box's y runs downwards from the baseline; the bitmap's bottom edge is at -y1.
      glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
    } else {
      Log::Warning("Font \"" + name_ + "\": glyph atlas full");
    }
  }
  return glyphs_.emplace(key, glyph).first->second;
}

const std::shared_ptr<Texture>& Font::AtlasTexture() {
  if (!texture_) {
    // The texture copies the atlas only when it is uploaded, and drops the copy after.
    texture_ = Texture::Deferred(
        atlas_.Width(), atlas_.Height(),
        [source = atlas_.SharedPixels()] {
          std::shared_ptr<const std::vector<uint8_t>> pixels = source.lock();
          return pixels ? *pixels : std::vector<uint8_t>{};
        },
        PixelFormat::Alpha8);
    texture_->SetName("Font " + name_);
  } else if (textureVersion_ != atlas_.Version()) {
    texture_->SourceChanged(atlas_.Width(), atlas_.Height());
  }
  textureVersion_ = atlas_.Version();
  return texture_;
}

}  // namespace platform
