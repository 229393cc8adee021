// BC1 and BC3 blocks: 565 colour end points with 2-bit indices, and for BC3 a block of 8-bit
// alpha end points with 3-bit indices before it.
#include "platform/render/BlockCodec.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>  // stb_dxt needs memcpy

#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_dxt.h>
#pragma GCC diagnostic pop

namespace platform::BlockCodec {
namespace {

using Block = std::array<uint8_t, 64>;  // 4 x 4 RGBA pixels, rows in the picture's order

// Copies one block out of the picture, repeating the last column and row where the block hangs
// over the edge. At width 5, block column 1 reads pixel column 4 four times. Width and height must
// be at least 1.
Block ReadBlock(const std::vector<uint8_t>& rgba, int width, int height, int bx, int by) {
  Block block{};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const int px = std::min(bx * 4 + x, width - 1), py = std::min(by * 4 + y, height - 1);
      const uint8_t* p = &rgba[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4];
      std::copy_n(p, 4, &block[static_cast<size_t>(y * 4 + x) * 4]);
    }
  }
  return block;
}

// Invisible pixels must not pull the end points towards their (meaningless) colour: each takes
// the colour of the nearest visible one, so it brings no colour of its own into the block.
void FillInvisible(Block& block) {
  Block filled = block;
  for (int i = 0; i < 16; ++i) {
    if (block[static_cast<size_t>(i) * 4 + 3] != 0) continue;
    // 99 is above the largest distance in a block, 6. Ties go to the lowest index, and a block
    // with no visible pixel keeps its colours.
    int nearest = -1, best = 99;
    for (int j = 0; j < 16; ++j) {
      const int distance = std::abs(i % 4 - j % 4) + std::abs(i / 4 - j / 4);
      if (block[static_cast<size_t>(j) * 4 + 3] != 0 && distance < best) nearest = j, best = distance;
    }
    // Three bytes only: the pixel takes the colour but keeps its alpha of 0.
    if (nearest >= 0) std::copy_n(&block[static_cast<size_t>(nearest) * 4], 3, &filled[static_cast<size_t>(i) * 4]);
  }
  block = filled;
}

// The top bits are repeated in the freed low bits, so the full range is reached: 31 becomes 248 \|
// 7 = 255, and 0 stays 0.
std::array<uint8_t, 4> Expand565(uint16_t c) {
  const uint8_t r = static_cast<uint8_t>((c >> 11) & 31), g = static_cast<uint8_t>((c >> 5) & 63),
                b = static_cast<uint8_t>(c & 31);
  return {static_cast<uint8_t>(r << 3 | r >> 2), static_cast<uint8_t>(g << 2 | g >> 4),
          static_cast<uint8_t>(b << 3 | b >> 2), 255};
}

// Weighted mean, rounded down: Mix(255, 0, 2, 1) is 510 / 3 = 170. The sum is formed in int, so it
// does not wrap at 255.
uint8_t Mix(uint8_t a, uint8_t b, int wa, int wb) { return static_cast<uint8_t>((a * wa + b * wb) / (wa + wb)); }

// The colour half of a block into `out` (16 RGBA pixels); `fourColours` holds for BC3 always.
void DecodeColours(const uint8_t* in, bool fourColours, Block& out) {
  const uint16_t c0 = static_cast<uint16_t>(in[0] | in[1] << 8), c1 = static_cast<uint16_t>(in[2] | in[3] << 8);
  std::array<std::array<uint8_t, 4>, 4> palette{Expand565(c0), Expand565(c1), {}, {}};
  // In BC1 the order of the end points picks the mode: c0 above c1 gives two blends at thirds,
  // otherwise one midpoint and a transparent black. Swapping the end points alone would therefore
  // change the picture.
  const bool four = fourColours || c0 > c1;
  for (int c = 0; c < 3; ++c) {
    palette[2][c] = four ? Mix(palette[0][c], palette[1][c], 2, 1) : Mix(palette[0][c], palette[1][c], 1, 1);
    palette[3][c] = four ? Mix(palette[0][c], palette[1][c], 1, 2) : 0;
  }
  palette[2][3] = 255;
  palette[3][3] = four ? 255 : 0;
  // Two bits per pixel, the first pixel lowest: a first byte of 0xE4 gives the top row entries 0,
  // 1, 2, 3. The last byte is widened before its shift so that it cannot reach the sign bit of an
  // int.
  const uint32_t indices = static_cast<uint32_t>(in[4] | in[5] << 8 | in[6] << 16) | static_cast<uint32_t>(in[7]) << 24;
  for (size_t i = 0; i < 16; ++i) std::copy_n(palette[(indices >> (2 * i)) & 3].begin(), 4, &out[i * 4]);
}

void DecodeAlpha(const uint8_t* in, Block& out) {
  const int a0 = in[0], a1 = in[1];
  std::array<uint8_t, 8> levels{static_cast<uint8_t>(a0), static_cast<uint8_t>(a1)};
  // With a0 above a1 all six remaining levels are blends in sevenths: 210 and 0 give 180 down to
  // 30. Otherwise four are blends in fifths, so 0 and 100 give 20, 40, 60, 80, and the last two
  // are set below.
  for (int i = 1; i < 7; ++i) {
    if (a0 > a1) levels[static_cast<size_t>(i + 1)] = static_cast<uint8_t>(((7 - i) * a0 + i * a1) / 7);
    else if (i < 5) levels[static_cast<size_t>(i + 1)] = static_cast<uint8_t>(((5 - i) * a0 + i * a1) / 5);
  }
  if (a0 <= a1) levels[6] = 0, levels[7] = 255;
  uint64_t indices = 0;
  // The 16 indices of 3 bits fill 48 bits and cross byte borders, so the six bytes are joined,
  // lowest first, before any index is taken.
  for (int i = 0; i < 6; ++i) indices |= static_cast<uint64_t>(in[2 + i]) << (8 * i);
  for (size_t i = 0; i < 16; ++i) out[i * 4 + 3] = levels[(indices >> (3 * i)) & 7];
}

size_t BlockBytes(PixelFormat format) { return format == PixelFormat::Bc1 ? 8 : 16; }

}  // namespace

std::vector<uint8_t> Encode(PixelFormat format, int width, int height, const std::vector<uint8_t>& rgba) {
  // Bad input yields an empty vector; the size check also keeps ReadBlock inside the pixels.
  if (!IsBlockFormat(format) || rgba.size() != ByteSize(PixelFormat::Rgba8, width, height)) return {};
  const int across = (width + 3) / 4, down = (height + 3) / 4;
  // ByteSize has to round partial blocks up as `across` and `down` do, since `next` moves on by a
  // whole block each time: 5 x 5 pixels take 2 x 2 blocks, 32 bytes in BC1.
  std::vector<uint8_t> out(ByteSize(format, width, height));
  uint8_t* next = out.data();
  for (int by = 0; by < down; ++by) {
    for (int bx = 0; bx < across; ++bx) {
      Block block = ReadBlock(rgba, width, height, bx, by);
      if (format == PixelFormat::Bc3) FillInvisible(block);
      stb_compress_dxt_block(next, block.data(), format == PixelFormat::Bc3 ? 1 : 0, STB_DXT_HIGHQUAL);
      next += BlockBytes(format);
    }
  }
  return out;
}

std::vector<uint8_t> ToRgba8(PixelFormat format, int width, int height, const std::vector<uint8_t>& pixels) {
  if (pixels.size() != ByteSize(format, width, height)) return {};
  if (format == PixelFormat::Rgba8) return pixels;
  std::vector<uint8_t> rgba(ByteSize(PixelFormat::Rgba8, width, height));
  if (format == PixelFormat::Alpha8) {
    // Coverage only, so the colour is white and the stored byte becomes the alpha.
    for (size_t i = 0; i < pixels.size(); ++i) rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255, rgba[i * 4 + 3] = pixels[i];
    return rgba;
  }
  const int across = (width + 3) / 4, down = (height + 3) / 4;
  const uint8_t* in = pixels.data();
  for (int by = 0; by < down; ++by) {
    for (int bx = 0; bx < across; ++bx, in += BlockBytes(format)) {
      Block block{};
      if (format == PixelFormat::Bc3) {
        // The colours come first because DecodeColours writes all four channels; DecodeAlpha then
        // replaces its opaque alpha.
        DecodeColours(in + 8, true, block);
        DecodeAlpha(in, block);
      } else {
        DecodeColours(in, false, block);
      }
      for (int y = 0; y < 4 && by * 4 + y < height; ++y) {
        // Drops the part of an edge block outside the picture: at width 5, block column 1 gives
        // one pixel per row.
        const int rowPixels = std::min(4, width - bx * 4);
        const size_t at = (static_cast<size_t>(by * 4 + y) * static_cast<size_t>(width) + static_cast<size_t>(bx * 4)) * 4;
        std::copy_n(&block[static_cast<size_t>(y) * 16], rowPixels * 4, &rgba[at]);
      }
    }
  }
  return rgba;
}

}  // namespace platform::BlockCodec
