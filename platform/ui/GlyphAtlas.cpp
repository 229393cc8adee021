// Shelf packing of glyph bitmaps.
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>

namespace platform {

GlyphAtlas::GlyphAtlas()
    : pixels_(std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(kWidth) * static_cast<size_t>(height_), 0)) {}

// Doubles the height, from 256 up to 4096. The width is fixed and rows run bottom-first, so new
// blank rows land on top and areas already handed out stay valid.
bool GlyphAtlas::Grow() {
  if (height_ >= kMaxHeight) return false;
  height_ *= 2;
  pixels_->resize(static_cast<size_t>(kWidth) * static_cast<size_t>(height_), 0);
  return true;
}

std::optional<Rect> GlyphAtlas::Add(int width, int height, const uint8_t* coverage, int stride) {
  // The 2 is a padding pixel on either side, so the widest bitmap accepted is 1022.
  if (width <= 0 || height <= 0 || width + 2 > kWidth) return std::nullopt;
  // At shelfX_ 1000 a 30 pixel glyph would need 1031 columns, so a new shelf starts one pixel
  // above the tallest glyph of this one.
  if (shelfX_ + width + 1 > kWidth) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 1;
    shelfHeight_ = 0;
  }
  while (shelfY_ + height + 1 > height_)
    if (!Grow()) return std::nullopt;
  // Atlas rows run bottom-first, so the glyph's top row lands on the highest row of its area.
  for (int row = 0; row < height; ++row) {
    int atlasRow = shelfY_ + (height - 1 - row);
    std::copy_n(coverage + static_cast<ptrdiff_t>(row) * stride, width,
                &(*pixels_)[static_cast<size_t>(atlasRow) * kWidth + static_cast<size_t>(shelfX_)]);
  }
  Rect area{static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(width),
            static_cast<float>(height)};
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  // Font::AtlasTexture compares this number to tell whether its texture is out of date.
  ++version_;
  return area;
}

}  // namespace platform
