// Shelf packing of glyph bitmaps.
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>

namespace platform {

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(kWidth) * height_ * 4, 0) {
  for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
}

bool GlyphAtlas::Grow() {
  if (height_ >= kMaxHeight) return false;
  int newHeight = height_ * 2;
  pixels_.resize(static_cast<size_t>(kWidth) * newHeight * 4, 0);
  for (size_t i = static_cast<size_t>(kWidth) * height_ * 4; i < pixels_.size(); i += 4)
    pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
  height_ = newHeight;
  return true;
}

std::optional<Rect> GlyphAtlas::Add(int width, int height, const uint8_t* coverage, int stride) {
  if (width <= 0 || height <= 0 || width + 2 > kWidth) return std::nullopt;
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
    uint8_t* dst = &pixels_[(static_cast<size_t>(atlasRow) * kWidth + shelfX_) * 4];
    const uint8_t* src = coverage + static_cast<ptrdiff_t>(row) * stride;
    for (int x = 0; x < width; ++x) dst[x * 4 + 3] = src[x];
  }
  Rect area{static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(width),
            static_cast<float>(height)};
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  ++version_;
  return area;
}

}  // namespace platform
