// Known answers for the cipher, the digest and the text coding the configuration request uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"

namespace {

using platform::Aes128Cbc;
using platform::Base64;
using platform::Md5;

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e. A single digit left at the end is
// ignored, and an empty string gives no bytes: writing the bound as i + 1 avoids subtracting from
// a size of zero.
std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// The block starts out zeroed, so shorter input leaves zeros at its end. The copy is not cut to
// the block's length, so give it at most 32 digits.
Aes128Cbc::Block BlockFromHex(const std::string& hex) {
  Aes128Cbc::Block block{};
  std::vector<uint8_t> bytes = FromHex(hex);
  std::copy(bytes.begin(), bytes.end(), block.begin());
  return block;
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

const Aes128Cbc::Block kNistKey = BlockFromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Aes128Cbc::Block kNistIv = BlockFromHex("000102030405060708090a0b0c0d0e0f");

TEST(Aes128Cbc, EncryptsTheStandardBlockAndAddsAWholePaddingBlock) {
  // The first block is the published CBC-AES128 vector; a whole block of input gains a
  // whole block of padding.
  std::vector<uint8_t> cipher = Aes128Cbc::Encrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), kNistKey, kNistIv);
  // Sixteen bytes go in and 32 come out. The second half is the encrypted padding, chained to the
  // first block.
  EXPECT_EQ(cipher, FromHex("7649abac8119b246cee98e9b12e9197d8964e0b149c10b7b682e6e39aaeb731c"));
}

TEST(Aes128Cbc, ATextKeyPaddedWithZerosMatchesAnIndependentEncoder) {
  // Three letters are given and the other thirteen bytes are zero, which is the padding the test's
  // name speaks of.
  Aes128Cbc::Block key{'k', 'e', 'y'};
  Aes128Cbc::Block iv{};
  std::string digits = "0123456789012345";
  // The string has exactly sixteen characters, so it fills the whole block.
  std::copy(digits.begin(), digits.end(), iv.begin());
  std::vector<uint8_t> cipher = Aes128Cbc::Encrypt(Bytes("Door Race"), key, iv);
  // Nine bytes of text are padded to one block of sixteen, which Base64 writes as 24 characters
  // ending in two padding signs.
  EXPECT_EQ(Base64::Encode(cipher), "8FCARqRyuNHuX2f45WG9kQ==");
  std::optional<std::vector<uint8_t>> plain = Aes128Cbc::Decrypt(cipher, key, iv);
  ASSERT_TRUE(plain);
  EXPECT_EQ(Text(*plain), "Door Race");
}

TEST(Aes128Cbc, RoundTripsEveryLengthAroundABlock) {
  for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
    std::vector<uint8_t> plain(n);
    // The cast keeps the low eight bits: at index 99 the product 693 becomes 181. The bytes thus
    // differ along the text, and a swapped or repeated block would be noticed.
    for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> cipher = Aes128Cbc::Encrypt(plain, kNistKey, kNistIv);
    // Padding is added even when the text already fills its last block: 15 bytes give 16, 16 give
    // 32, and 100 give 112. An empty text still gives one block of 16.
    EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
    EXPECT_EQ(Aes128Cbc::Decrypt(cipher, kNistKey, kNistIv), plain) << n;
  }
}

TEST(Aes128Cbc, RefusesBrokenCipherTextAndKeepsTheTextFromAWrongKey) {
  std::vector<uint8_t> cipher = Aes128Cbc::Encrypt(Bytes("a secret"), kNistKey, kNistIv);
  // Cipher text must be a whole number of blocks and at least one, so both the empty input and the
  // 15 bytes are refused.
  EXPECT_FALSE(Aes128Cbc::Decrypt({}, kNistKey, kNistIv));
  EXPECT_FALSE(Aes128Cbc::Decrypt(std::span(cipher).first(15), kNistKey, kNistIv));
  // The first block of sixteen zero bytes, alone, decrypts to a last byte of 0: no padding.
  std::vector<uint8_t> zeros = Aes128Cbc::Encrypt(std::vector<uint8_t>(16, 0), kNistKey, kNistIv);
  EXPECT_FALSE(Aes128Cbc::Decrypt(std::span(zeros).first(16), kNistKey, kNistIv));
  Aes128Cbc::Block otherKey = kNistKey;
  otherKey[0] ^= 1;
  std::optional<std::vector<uint8_t>> wrong = Aes128Cbc::Decrypt(cipher, otherKey, kNistIv);
  // A wrong key yields scrambled bytes whose end may happen to look like valid padding. Decrypt
  // may then return a value, so the test accepts either a refusal or a different text.
  EXPECT_TRUE(!wrong || Text(*wrong) != "a secret");
}

TEST(Md5, GivesThePublishedDigestsInLowercase) {
  EXPECT_EQ(Md5::HexDigest(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5::HexDigest("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5::HexDigest("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  // Eighty characters exceed MD5's 64-byte block, so this case makes the digest carry its state
  // from one block to the next.
  EXPECT_EQ(Md5::HexDigest("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // Lengths zero to six cover every remainder modulo three, and with it two, one and no padding
  // signs. The last pair has bytes above 127, which would go wrong if they were handled as signed
  // values, and its code uses the slash.
  const std::vector<std::pair<std::string, std::string>> cases = {{"", ""},
                                                                  {"f", "Zg=="},
                                                                  {"fo", "Zm8="},
                                                                  {"foo", "Zm9v"},
                                                                  {"foob", "Zm9vYg=="},
                                                                  {"fooba", "Zm9vYmE="},
                                                                  {"foobar", "Zm9vYmFy"},
                                                                  {"\xff\xfe", "//4="}};
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(Base64::Encode(plain), coded);
    std::optional<std::vector<uint8_t>> decoded = Base64::Decode(coded);
    ASSERT_TRUE(decoded) << coded;
    EXPECT_EQ(Text(*decoded), plain);
  }
}

TEST(Base64, RefusesTextThatIsNotPaddedBase64) {
  // The first two have lengths that are not a multiple of four. The others hold a space, a line
  // break, padding inside a group, padding before the last group, and a character outside the
  // alphabet.
  for (const char* bad : {"Zg=", "Zm9", "Zm 9v", "Zm9v\n", "Z=g=", "Zg==Zg==", "Zm9*"})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
