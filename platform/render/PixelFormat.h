// How a texture's pixels lie in memory: the formats it is stored in by the art it is made from,
// and the bytes each takes. Rows run bottom-first in every format; block formats cover 4 x 4
// pixels a block, block rows bottom-first, as OpenGL takes them.
#pragma once
#include <cstddef>

namespace platform {

enum class PixelFormat {
  Rgba8,   // four bytes a pixel
  Alpha8,  // one byte a pixel: white, the byte its alpha (glyph coverage)
  Bc1,     // 8 bytes a 4 x 4 block: opaque colour (DXT1)
  Bc3,     // 16 bytes a 4 x 4 block: colour with smooth alpha (DXT5)
};

constexpr bool IsBlockFormat(PixelFormat format) { return format == PixelFormat::Bc1 || format == PixelFormat::Bc3; }

// The bytes a width x height picture takes in `format`; 0 for a size that is not positive.
constexpr size_t ByteSize(PixelFormat format, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
  const size_t blocks = ((w + 3) / 4) * ((h + 3) / 4);
  switch (format) {
    case PixelFormat::Rgba8: return w * h * 4;
    case PixelFormat::Alpha8: return w * h;
    case PixelFormat::Bc1: return blocks * 8;
    case PixelFormat::Bc3: return blocks * 16;
  }
  return 0;
}

}  // namespace platform
