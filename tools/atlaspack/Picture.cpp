// PNG files to pictures (the engine's decoder) and back (our own writer over zlib, which packs flat
// art far tighter than the engine's quick one), and the pixel operations the packer and sheet need.
#include "tools/atlaspack/Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <zlib.h>

#include "platform/render/PngCodec.h"
#include "platform/render/Texture.h"

namespace atlaspack {
namespace {

// The codec keeps the bottom row first; pictures keep the top row first.
std::vector<uint8_t> FlipRows(const std::vector<uint8_t>& rgba, int width, int height) {
  std::vector<uint8_t> out(rgba.size());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // The last row is written first: in a picture of 10 rows, row 0 goes to row 9.
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                out.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  }
  return out;
}

}  // namespace

std::optional<Picture> ReadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The outer parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = platform::PngCodec::Decode(bytes, path.string());
  if (!texture) return std::nullopt;
  Picture picture;
  picture.width = texture->Width();
  picture.height = texture->Height();
  picture.rgba = FlipRows(texture->Pixels(), picture.width, picture.height);
  return picture;
}

namespace {

// PNG's five row filters predict a byte from its left (a), upper (b) and upper-left (c) neighbours.
int Predict(uint8_t type, int a, int b, int c) {
  // Works in int, so a + b can pass 255 before it is halved. Type 0 falls to the default and
  // predicts 0, which leaves the row as it is.
  switch (type) {
    case 1: return a;
    case 2: return b;
    case 3: return (a + b) / 2;
    case 4: {
      // These are the distances from the estimate a + b - c to a, b and c, with the estimate
      // already cancelled out. For a = 100, b = 60, c = 50 they are 10, 50 and 60, so a is taken.
      const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
      // Ties go to a, then b, then c. PNG fixes this order, and a decoder choosing otherwise would
      // rebuild different bytes.
      return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
    }
    default: return 0;
  }
}

// Each row takes the PNG filter whose output has the smallest sum of magnitudes, the usual guess
// for what deflates best; flat art shrinks by about a third against unfiltered rows.
std::vector<uint8_t> FilteredRows(const Picture& p) {
  const size_t stride = static_cast<size_t>(p.width) * 4;
  std::vector<uint8_t> out;
  // One byte more than the pixels on each row, for the filter type in front.
  out.reserve((stride + 1) * p.height);
  std::vector<uint8_t> zero(stride, 0), candidate(stride), best(stride);
  for (int y = 0; y < p.height; ++y) {
    const uint8_t* row = p.At(0, y);
    // The row above the first counts as zeros, as PNG defines it.
    const uint8_t* up = y > 0 ? p.At(0, y - 1) : zero.data();
    long bestCost = -1;
    uint8_t bestType = 0;
    for (uint8_t type = 0; type < 5; ++type) {
      long cost = 0;
      for (size_t i = 0; i < stride; ++i) {
        // The neighbours are the picture's own bytes, not filtered ones, since a decoder has those
        // rebuilt by the time it needs them. The left neighbour is 4 bytes back, the same channel
        // of the previous pixel, and 0 at the row's start.
        const int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
        const int predicted = Predict(type, a, b, c);
        // Wraps modulo 256: 5 predicted as 10 is stored as 251, and the decoder's 251 + 10 wraps
        // back to 5.
        candidate[i] = static_cast<uint8_t>(row[i] - predicted);
        // Read as signed, 251 is -5 and costs 5, so small misses either way count as small.
        cost += std::abs(static_cast<int8_t>(candidate[i]));
      }
      // -1 means nothing has been tried yet. The strict comparison leaves ties with the lower
      // filter type.
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        bestType = type;
        // Swapping saves a copy; the older row now in `candidate` is overwritten in full by the
        // next type.
        best.swap(candidate);
      }
    }
    out.push_back(bestType);
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

void AppendChunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data) {
  auto be32 = [&](uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<uint8_t>(v >> s));
  };
  // The length counts the data alone, while the checksum below covers the type and the data, which
  // is why `start` is taken after the length is written.
  be32(static_cast<uint32_t>(data.size()));
  const size_t start = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  be32(static_cast<uint32_t>(crc32(0, file.data() + start, static_cast<uInt>(file.size() - start))));
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const Picture& picture) {
  const std::vector<uint8_t> rows = FilteredRows(picture);
  // Goes in as the room available and comes back from compress2 as the bytes used, to which
  // `packed` is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);
  std::vector<uint8_t> header;
  // Width, then height, most significant byte first; with the five bytes below, the header has the
  // 13 that PNG asks of IHDR.
  for (uint32_t v : {static_cast<uint32_t>(picture.width), static_cast<uint32_t>(picture.height)}) {
    for (int s = 24; s >= 0; s -= 8) header.push_back(static_cast<uint8_t>(v >> s));
  }
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", packed);
  AppendChunk(file, "IEND", {});
  std::error_code ec;
  // A bare file name has an empty parent, and there is no folder to make for it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out.flush());
}

void Blit(Picture& dst, const Picture& src, int x, int y) {
  for (int row = 0; row < src.height; ++row) {
    // Replaces all four channels without blending or bounds checks, so transparent source pixels
    // also overwrite what was there.
    std::copy_n(src.At(0, row), static_cast<size_t>(src.width) * 4, dst.At(x, y + row));
  }
}

void BlendOver(Picture& dst, const Picture& src, int x, int y) {
  for (int row = 0; row < src.height; ++row) {
    const int dy = y + row;
    if (dy < 0 || dy >= dst.height) continue;
    for (int col = 0; col < src.width; ++col) {
      const int dx = x + col;
      if (dx < 0 || dx >= dst.width) continue;
      const uint8_t* s = src.At(col, row);
      uint8_t* d = dst.At(dx, dy);
      const float a = s[3] / 255.0f;
      const float outA = a + d[3] / 255.0f * (1 - a);
      for (int c = 0; c < 3; ++c) {
        // Each colour is weighted by its share of the result's alpha. A source of 200 at alpha 128
        // over an opaque 100 gives about 100.4 + 49.8, stored as 150; over a fully transparent
        // pixel the source colour comes through unchanged. The test avoids dividing by zero where
        // both are transparent.
        const float v = outA > 0 ? (s[c] * a + d[c] * (d[3] / 255.0f) * (1 - a)) / outA : 0;
        d[c] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
      }
      // Alpha is written last because the colour loop still needs the old d[3].
      d[3] = static_cast<uint8_t>(std::lround(outA * 255));
    }
  }
}

Picture ShrinkToFit(const Picture& src, int maxWidth, int maxHeight) {
  const double scale =
      std::min({1.0, static_cast<double>(maxWidth) / src.width, static_cast<double>(maxHeight) / src.height});
  if (scale >= 1.0) return src;
  // A long thin picture could round to nothing: 2000 x 3 at scale 0.096 would be 0 rows high, so
  // at least one is kept.
  const int w = std::max(1, static_cast<int>(std::lround(src.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(src.height * scale)));
  Picture out(w, h);
  for (int y = 0; y < h; ++y) {
    // Each strip ends where the next begins, so no source row is skipped or counted twice.
    // Shrinking 100 rows to 48, row 0 averages rows 0 and 1, and row 47 averages 97 to 99.
    const int y0 = y * src.height / h, y1 = std::max(y0 + 1, (y + 1) * src.height / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * src.width / w, x1 = std::max(x0 + 1, (x + 1) * src.width / w);
      double sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = src.At(sx, sy);
          const double a = p[3] / 255.0;
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
          sum[3] += a;
        }
      }
      const double n = static_cast<double>(x1 - x0) * (y1 - y0);
      uint8_t* d = out.At(x, y);
      // Dividing by the summed alpha undoes the weighting. An opaque red pixel averaged with a
      // transparent black one stays at red 255, and only its alpha drops, to 0.5 * 255 rounded to
      // 128.
      for (int c = 0; c < 3; ++c) d[c] = sum[3] > 0 ? static_cast<uint8_t>(std::lround(sum[c] / sum[3])) : 0;
      d[3] = static_cast<uint8_t>(std::lround(sum[3] / n * 255));
    }
  }
  return out;
}

}  // namespace atlaspack
