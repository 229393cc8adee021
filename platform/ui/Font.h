// A TrueType font (read with stb_truetype): metrics at any size in design units, and glyphs
// rasterised on demand at whole pixel sizes into the font's own atlas. Works without a window.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/GlyphAtlas.h"

namespace platform {

class Texture;

class Font {
 public:
  struct Glyph {
    Rect atlasArea;  // pixels in the atlas; empty for glyphs without ink (a space)
    Vector2 offset;  // from the pen on the baseline to the bitmap's bottom-left, pixels, y up
  };

  // Empty, with the fault logged, when the bytes hold no usable font.
  static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }

  // Sizes are em sizes; results are in the same units.
  float Ascent(float size) const;
  float Descent(float size) const;  // negative: below the baseline
  float LineHeight(float size) const;
  float Advance(uint32_t codepoint, float size) const;
  float Kerning(uint32_t left, uint32_t right, float size) const;
  // Whether the font draws this character itself rather than its missing-glyph box.
  bool HasGlyph(uint32_t codepoint) const { return GlyphIndex(codepoint) != 0; }

  // The glyph at a pixel em size, rasterised the first time it is asked for.
  const Glyph& GlyphAt(uint32_t codepoint, int pixelSize);
  const GlyphAtlas& Atlas() const { return atlas_; }
  // The atlas as a texture, brought up to date when glyphs were added since the last call.
  const std::shared_ptr<Texture>& AtlasTexture();

 private:
  struct Info;
  Font(std::vector<uint8_t> bytes, std::string name, std::unique_ptr<Info> info);
  float Scale(float size) const;
  int GlyphIndex(uint32_t codepoint) const;

  std::vector<uint8_t> bytes_;
  std::string name_;
  std::unique_ptr<Info> info_;
  GlyphAtlas atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  mutable std::unordered_map<uint32_t, int> glyphIndex_;
  mutable std::unordered_map<uint64_t, int> kerning_;  // font units by glyph pair: the lookup is slow
  std::shared_ptr<Texture> texture_;
  uint64_t textureVersion_ = ~0ull;
};

}  // namespace platform
