// The member's header is skipped field by field; its trailer gives the unpacked size, so the
// deflate stream is inflated into a buffer of exactly that size.
#include "platform/render/Gunzip.h"

#include <array>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG  // the inflater is all that is used here
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace platform {
namespace {

enum : uint8_t { kHeaderCrc = 2, kExtra = 4, kName = 8, kComment = 16 };

uint32_t Crc32(const std::vector<uint8_t>& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Where the deflate stream starts, past the optional fields; 0 when the header is cut short.
size_t StreamStart(const std::vector<uint8_t>& g) {
  const uint8_t flags = g[3];
  size_t at = 10;
  if (flags & kExtra) {
    if (at + 2 > g.size()) return 0;
    at += 2 + (static_cast<size_t>(g[at]) | static_cast<size_t>(g[at + 1]) << 8);
  }
  for (uint8_t text : {kName, kComment}) {
    if (!(flags & text)) continue;
    while (at < g.size() && g[at] != 0) ++at;
    ++at;
  }
  if (flags & kHeaderCrc) at += 2;
  return at;
}

}  // namespace

std::optional<std::vector<uint8_t>> Gunzip(const std::vector<uint8_t>& gzip, size_t maxBytes, std::string& why) {
  constexpr size_t kTrailer = 8;
  if (gzip.size() < 10 + kTrailer || gzip[0] != 0x1F || gzip[1] != 0x8B || gzip[2] != 8) {
    why = "not a gzip file";
    return std::nullopt;
  }
  const size_t start = StreamStart(gzip);
  const size_t end = gzip.size() - kTrailer;
  const uint32_t crc = Read32(&gzip[end]), size = Read32(&gzip[end + 4]);
  if (start == 0 || start > end || end - start > INT32_MAX || size > maxBytes || size > INT32_MAX) {
    why = "a gzip header or size out of bounds";
    return std::nullopt;
  }
  std::vector<uint8_t> out(size);
  // The inflater reads a few bytes ahead of the bits it decodes: it is given the trailer too, which
  // it never decodes, or it takes the last codes for bad ones.
  const int made = stbi_zlib_decode_noheader_buffer(reinterpret_cast<char*>(out.data()), static_cast<int>(out.size()),
                                                    reinterpret_cast<const char*>(gzip.data() + start),
                                                    static_cast<int>(gzip.size() - start));
  if (made != static_cast<int>(size) || Crc32(out) != crc) {
    why = "damaged compressed data";
    return std::nullopt;
  }
  return out;
}

}  // namespace platform
