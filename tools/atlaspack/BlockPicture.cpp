// Pictures keep the top row first; the file, as OpenGL, the bottom row.
#include "tools/atlaspack/BlockPicture.h"

#include <algorithm>
#include <fstream>

#include <zlib.h>

#include "platform/core/FileBytes.h"
#include "platform/render/BlockCodec.h"
#include "platform/render/Gunzip.h"
#include "platform/render/KtxCodec.h"

namespace atlaspack {
namespace {

// Rows turned over, either way: pictures keep the top row first, the file the bottom row.
std::vector<uint8_t> FlipRows(const std::vector<uint8_t>& rgba, int width, int height) {
  // Row 0 moves to row height - 1 and so on, so with three rows 0, 1, 2 land at 2, 1, 0. Turning
  // twice gives the input back, which is why writing and reading share this one function. `rgba`
  // must hold width * height * 4 bytes, since the copies take whole rows unchecked.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> out(rgba.size());
  for (int y = 0; y < height; ++y) {
    const auto from = rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row);
    std::copy_n(from, row, out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row));
  }
  return out;
}

// A gzip member (zlib's header: no name, no time, so the file is the same on every run).
std::vector<uint8_t> Gzip(const std::vector<uint8_t>& bytes) {
  z_stream z{};
  // Window bits of 15 ask for the largest window, and the added 16 makes zlib write a gzip wrapper
  // instead of its own.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // The bound is asked after the init, so it covers these settings, and a single deflate call with
  // Z_FINISH has room to end the stream.
  std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32);
  // zlib declares its input pointer non-const but does not write through it.
  z.next_in = const_cast<Bytef*>(bytes.data());
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const bool done = deflate(&z, Z_FINISH) == Z_STREAM_END;
  out.resize(z.total_out);
  deflateEnd(&z);
  return done ? out : std::vector<uint8_t>{};
}

}  // namespace

std::vector<uint8_t> BlockFileBytes(int width, int height, const std::vector<uint8_t>& bottomFirstRgba) {
  bool opaque = true;
  // Alpha is the fourth byte of a pixel, hence the start at 3. One value below 255 ends the scan
  // and picks BC3, as BC1 has no room for graded alpha; BC1 in turn takes 8 bytes for a 4 x 4
  // block where BC3 takes 16.
  for (size_t i = 3; i < bottomFirstRgba.size() && opaque; i += 4) opaque = bottomFirstRgba[i] == 255;
  platform::KtxCodec::Image image;
  image.format = opaque ? platform::PixelFormat::Bc1 : platform::PixelFormat::Bc3;
  image.width = width;
  image.height = height;
  image.blocks = platform::BlockCodec::Encode(image.format, width, height, bottomFirstRgba);
  if (image.blocks.empty()) return {};
  return Gzip(platform::KtxCodec::Encode(image));
}

bool WriteBlockPicture(const std::filesystem::path& path, const Picture& picture) {
  const std::vector<uint8_t> bytes =
      BlockFileBytes(picture.width, picture.height, FlipRows(picture.rgba, picture.width, picture.height));
  // Nothing has touched the disk yet, so a picture that cannot be encoded leaves an earlier file
  // at `path` as it was.
  if (bytes.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A folder that could not be made shows up here too: the stream then fails to open, the write
  // does nothing and the flush reports false.
  return static_cast<bool>(out.flush());
}

std::optional<Picture> ReadBlockPicture(const std::filesystem::path& path) {
  std::optional<std::vector<uint8_t>> file = platform::ReadFileBytes(path);
  std::string why;
  // Each step runs only if the one before gave a value, so a missing file, bad gzip data and a bad
  // KTX all end in the same empty result; the text in `why` is dropped.
  std::optional<std::vector<uint8_t>> bytes = file ? platform::Gunzip(*file, size_t{1} << 30, why) : std::nullopt;
  std::optional<platform::KtxCodec::Image> image = bytes ? platform::KtxCodec::Parse(*bytes, why) : std::nullopt;
  if (!image) return std::nullopt;
  Picture picture;
  picture.width = image->width;
  picture.height = image->height;
  // Block compression loses detail, so these pixels may differ a little from those given to
  // WriteBlockPicture.
  picture.rgba = FlipRows(platform::BlockCodec::ToRgba8(image->format, image->width, image->height, image->blocks),
                          image->width, image->height);
  return picture;
}

}  // namespace atlaspack
