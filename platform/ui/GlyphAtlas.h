// One picture holding rasterised glyphs side by side, filled shelf by shelf: a byte of coverage a
// pixel, drawn as white with that alpha (PixelFormat::Alpha8), so a quad's colour tints the text.
// Grows taller when full.
#pragma once
#include <cstdint>
#include <memory>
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
  // Coverage, rows bottom-first.
  const std::vector<uint8_t>& Pixels() const { return *pixels_; }
  // The same pixels for a texture that makes its copy when it is drawn, and outlives the atlas.
  std::weak_ptr<const std::vector<uint8_t>> SharedPixels() const { return pixels_; }
  // Goes up by one whenever the pixels change.
  uint64_t Version() const { return version_; }

 private:
  bool Grow();

  int height_ = 256;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;  // a pixel of padding keeps glyphs from bleeding
  std::shared_ptr<std::vector<uint8_t>> pixels_;
  uint64_t version_ = 0;
};

}  // namespace platform
