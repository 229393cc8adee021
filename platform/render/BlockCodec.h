// Block compression of pictures (BC1 and BC3, the S3TC formats): encoding for the art tools,
// stb_dxt underneath, compiled privately in BlockCodec.cpp; and decoding to RGBA8 for drivers that
// cannot sample the blocks themselves and for tools and tests that read pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/PixelFormat.h"

namespace platform::BlockCodec {

// RGBA8 pixels (width * height * 4 bytes) to `format` (Bc1 or Bc3; rows and block rows keep their
// order). A block reaching past the picture's edge repeats its last row and column. Pixels with
// no alpha take the colour of the visible ones in their block, so an edge keeps its colour.
// Empty for a wrong size or another format.
std::vector<uint8_t> Encode(PixelFormat format, int width, int height, const std::vector<uint8_t>& rgba);

// Pixels in any format to RGBA8, in the same row order; empty when `pixels` has the wrong size.
std::vector<uint8_t> ToRgba8(PixelFormat format, int width, int height, const std::vector<uint8_t>& pixels);

}  // namespace platform::BlockCodec
