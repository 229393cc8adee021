// AES-128-CBC with PKCS7 padding in plain C++ for the browser build, where OpenSSL is not at hand.
// The tables are worked out once from the field arithmetic of the standard rather than typed in.
#include "platform/crypto/Aes128Cbc.h"

#include <algorithm>

namespace platform {
namespace {

// Encrypts and decrypts 16-byte blocks in place, while the two public methods do the chaining and
// the padding. Each call expands the key into eleven round keys; EncryptBlock walks them upwards,
// DecryptBlock downwards with the inverse steps. Both look bytes up in the tables that Box builds
// on first use and then shares, so the first call also pays for building them.
constexpr size_t kRounds = 10;
using RoundKeys = std::array<Aes128Cbc::Block, kRounds + 1>;

// Doubling in the field: a bit pushed out at the top folds back as 0x1B, so 0x80 gives 0x1B while
// 0x40 gives 0x80.
uint8_t Times2(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (; b; b >>= 1, a = Times2(a))
    if (b & 1) product ^= a;
  return product;
}

struct Boxes {
  std::array<uint8_t, 256> forward{}, inverse{};
  Boxes() {
    for (int x = 0; x < 256; ++x) {
      // The multiplicative inverse (0 for 0), then the affine map.
      uint8_t inv = 0;
      // The inverse is found by trial, as the y whose product with x is 1.
      for (int y = 1; y < 256 && x; ++y)
        if (Multiply(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) inv = static_cast<uint8_t>(y);
      uint8_t s = inv;
      // Xors in the inverse rotated left by 1 to 4 bits. For x = 1 the inverse is 1, the xor comes
      // to 0x1F, and with 0x63 the entry is 0x7C.
      for (int shift = 1; shift <= 4; ++shift) s ^= static_cast<uint8_t>((inv << shift) | (inv >> (8 - shift)));
      s ^= 0x63;
      forward[static_cast<size_t>(x)] = s;
      inverse[s] = static_cast<uint8_t>(x);
    }
  }
};

const Boxes& Box() {
  static const Boxes boxes;
  return boxes;
}

RoundKeys Expand(const Aes128Cbc::Block& key) {
  const auto& sbox = Box().forward;
  RoundKeys keys{};
  keys[0] = key;
  uint8_t rcon = 1;
  for (size_t r = 1; r <= kRounds; ++r) {
    const Aes128Cbc::Block& prev = keys[r - 1];
    Aes128Cbc::Block& next = keys[r];
    // The last column of the previous key, turned by one byte and substituted.
    uint8_t t[4] = {sbox[prev[13]], sbox[prev[14]], sbox[prev[15]], sbox[prev[12]]};
    t[0] ^= rcon;
    rcon = Times2(rcon);
    // Columns after the first build on the one just written, so i has to ascend.
    for (size_t i = 0; i < 16; ++i) next[i] = prev[i] ^ (i < 4 ? t[i] : next[i - 4]);
  }
  return keys;
}

void AddKey(Aes128Cbc::Block& s, const Aes128Cbc::Block& k) {
  for (size_t i = 0; i < 16; ++i) s[i] ^= k[i];
}

// The state is column by column: byte 4c+r is row r of column c.
void ShiftRows(Aes128Cbc::Block& s, bool inverse) {
  Aes128Cbc::Block t = s;
  for (size_t r = 1; r < 4; ++r)
    for (size_t c = 0; c < 4; ++c) {
      size_t from = inverse ? (c + 4 - r) % 4 : (c + r) % 4;
      s[4 * c + r] = t[4 * from + r];
    }
}

void MixColumns(Aes128Cbc::Block& s, bool inverse) {
  const uint8_t m[4] = {static_cast<uint8_t>(inverse ? 14 : 2), static_cast<uint8_t>(inverse ? 11 : 3),
                        static_cast<uint8_t>(inverse ? 13 : 1), static_cast<uint8_t>(inverse ? 9 : 1)};
  for (size_t c = 0; c < 4; ++c) {
    // A copy, because each new byte needs all four old ones of its column.
    uint8_t a[4] = {s[4 * c], s[4 * c + 1], s[4 * c + 2], s[4 * c + 3]};
    for (size_t r = 0; r < 4; ++r)
      s[4 * c + r] = Multiply(a[r], m[0]) ^ Multiply(a[(r + 1) % 4], m[1]) ^ Multiply(a[(r + 2) % 4], m[2]) ^
                     Multiply(a[(r + 3) % 4], m[3]);
  }
}

void EncryptBlock(Aes128Cbc::Block& s, const RoundKeys& keys) {
  const auto& sbox = Box().forward;
  AddKey(s, keys[0]);
  for (size_t r = 1; r <= kRounds; ++r) {
    for (uint8_t& b : s) b = sbox[b];
    ShiftRows(s, false);
    if (r != kRounds) MixColumns(s, false);
    AddKey(s, keys[r]);
  }
}

void DecryptBlock(Aes128Cbc::Block& s, const RoundKeys& keys) {
  const auto& inverse = Box().inverse;
  AddKey(s, keys[kRounds]);
  // The decrement inside the condition lets the unsigned counter run from 9 to 0 and stop.
  for (size_t r = kRounds; r-- > 0;) {
    ShiftRows(s, true);
    for (uint8_t& b : s) b = inverse[b];
    AddKey(s, keys[r]);
    // Encryption leaves the mixing out of its last round, so there is one undoing fewer than there
    // are rounds.
    if (r != 0) MixColumns(s, true);
  }
}

}  // namespace

std::vector<uint8_t> Aes128Cbc::Encrypt(std::span<const uint8_t> plain, const Block& key, const Block& iv) {
  const RoundKeys keys = Expand(key);
  // From 1 to 16, never 0: 16 plain bytes become 32 and an empty text becomes 16, so Decrypt can
  // count on a padding byte.
  const size_t padding = 16 - plain.size() % 16;
  std::vector<uint8_t> out(plain.begin(), plain.end());
  out.insert(out.end(), padding, static_cast<uint8_t>(padding));
  Block chain = iv;
  for (size_t at = 0; at < out.size(); at += 16) {
    for (size_t i = 0; i < 16; ++i) chain[i] ^= out[at + i];
    EncryptBlock(chain, keys);
    std::copy(chain.begin(), chain.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

std::optional<std::vector<uint8_t>> Aes128Cbc::Decrypt(std::span<const uint8_t> cipher, const Block& key,
                                                       const Block& iv) {
  if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  const RoundKeys keys = Expand(key);
  std::vector<uint8_t> out(cipher.size());
  Block chain = iv;
  for (size_t at = 0; at < cipher.size(); at += 16) {
    Block block;
    std::copy_n(cipher.begin() + static_cast<std::ptrdiff_t>(at), 16, block.begin());
    Block plain = block;
    DecryptBlock(plain, keys);
    for (size_t i = 0; i < 16; ++i) out[at + i] = plain[i] ^ chain[i];
    // The next block is xored with this cipher text, not with its plain text, hence the untouched
    // copy in block.
    chain = block;
  }
  const uint8_t padding = out.back();
  // This range check comes first: it keeps out.end() - padding inside the buffer, which holds at
  // least 16 bytes.
  if (padding == 0 || padding > 16) return std::nullopt;
  if (!std::all_of(out.end() - padding, out.end(), [&](uint8_t b) { return b == padding; })) return std::nullopt;
  out.resize(out.size() - padding);
  return out;
}

}  // namespace platform
