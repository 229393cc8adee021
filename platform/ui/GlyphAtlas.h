// One picture holding rasterised glyphs side by side, filled shelf by shelf. White pixels with the
// glyph's coverage as alpha, so a quad's colour tints the text. Grows taller when full.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Rect.h"

namespace platform {

class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 4096;

  GlyphAtlas();

  // Copies a coverage bitmap (rows top-first) into a free area; the area is in pixels from the
  // atlas's bottom-left. None when even the largest atlas is full.
  std::optional<Rect> Add(int width, int height, const uint8_t* coverage, int stride);

  int Width() const { return kWidth; }
  int Height() const { return height_; }
  // RGBA, rows bottom-first.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Goes up by one whenever the pixels change.
  uint64_t Version() const { return version_; }

 private:
  bool Grow();

  int height_ = 256;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;  // a pixel of padding keeps glyphs from bleeding
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 0;
};

}  // namespace platform
