// MD5 in plain C++ for the browser build, where OpenSSL is not at hand.
#include "platform/crypto/Md5.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Feeds a message to Digest in chunks of 64 bytes: the whole ones straight from the input, then
// one or two from a local buffer with the remainder, the end mark and the length. Digest updates
// the four state words it is given, so the chunks must go in input order. HexDigest prints those
// words at the end.
constexpr std::array<uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
// Four turns for each sixteen steps, used in rotation: step 21 reads entry 1 * 4 + 1 = 5, a turn
// by 9 bits.
constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void Digest(std::array<uint32_t, 4>& h, const uint8_t* chunk) {
  uint32_t m[16];
  // Words are put together byte by byte, low byte first, so neither the machine's byte order nor
  // the alignment of chunk matters.
  for (int i = 0; i < 16; ++i)
    m[i] = uint32_t{chunk[4 * i]} | uint32_t{chunk[4 * i + 1]} << 8 | uint32_t{chunk[4 * i + 2]} << 16 |
           uint32_t{chunk[4 * i + 3]} << 24;
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    switch (i / 16) {
      case 0: f = (b & c) | (~b & d), g = i; break;
      case 1: f = (d & b) | (~d & c), g = (5 * i + 1) % 16; break;
      case 2: f = b ^ c ^ d, g = (3 * i + 5) % 16; break;
      default: f = c ^ (b | ~d), g = (7 * i) % 16; break;
    }
    uint32_t next =
        b + RotateLeft(a + f + kSines[static_cast<size_t>(i)] + m[g], kShifts[static_cast<size_t>(i / 16 * 4 + i % 4)]);
    // The order matters: each word takes its neighbour's old value before that neighbour is
    // overwritten.
    a = d, d = c, c = b, b = next;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d;
}

}  // namespace

std::string Md5::HexDigest(std::string_view bytes) {
  std::array<uint32_t, 4> h = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t whole = bytes.size() / 64 * 64;
  for (size_t at = 0; at < whole; at += 64) Digest(h, data + at);
  // The tail, a 1 bit, zeros, and the length in bits, little-endian, to fill the last chunks.
  uint8_t tail[128] = {};
  size_t rest = bytes.size() - whole;
  // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
  if (rest) std::memcpy(tail, data + whole, rest);
  tail[rest] = 0x80;
  // The mark takes one byte and the length eight: a rest of 55 just fills 64, a rest of 56 needs a
  // second chunk.
  size_t tailLength = rest < 56 ? 64 : 128;
  uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  for (int i = 0; i < 8; ++i) tail[tailLength - 8 + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
  for (size_t at = 0; at < tailLength; at += 64) Digest(h, tail + at);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (uint32_t word : h)
    for (int i = 0; i < 4; ++i) {
      // Low byte first again, so a word 0x67452301 would print as "01234567".
      auto byte = static_cast<uint8_t>(word >> (8 * i));
      hex.push_back(kDigits[byte >> 4]);
      hex.push_back(kDigits[byte & 0xF]);
    }
  return hex;
}

}  // namespace platform
