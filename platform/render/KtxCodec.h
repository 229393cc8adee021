// Block-compressed pictures in KTX 1.1 files ("NAME.ktx", or gzipped "NAME.ktx.gz" as the art
// tools ship them): one level of BC1 or BC3 blocks, the bottom row first. The game uploads the blocks as they lie, with no
// decoding, where the driver samples them. Only what our tools write is taken: a little-endian
// file of one 2D picture; the rest is refused with a message.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/PixelFormat.h"

namespace platform {

class Texture;

namespace KtxCodec {

struct Image {
  PixelFormat format = PixelFormat::Bc3;
  int width = 0, height = 0;
  std::vector<uint8_t> blocks;
};

// The file's picture; nothing, with `why` set, when the bytes are not such a file.
std::optional<Image> Parse(const std::vector<uint8_t>& bytes, std::string& why);
// The file's bytes for a picture (`blocks` must hold ByteSize(format, width, height) bytes).
std::vector<uint8_t> Encode(const Image& image);

// Empty, after logging what is wrong with the file at `path` (gzipped when it ends in ".gz").
// Reads the picture's size now; its
// blocks are read again from the file when first wanted (at once on a worker, unless file pixels
// are deferred: Texture::SetDeferFilePixels), so a run that draws nothing never holds them.
std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes, const std::string& path);

}  // namespace KtxCodec
}  // namespace platform
