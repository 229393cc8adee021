// AES with a 128-bit key in CBC mode with PKCS7 padding, over OpenSSL's EVP calls on the desktop
// and in plain C++ in the web build (web/). The key and
// the initialisation vector are exactly 16 bytes; how a text key becomes 16 bytes is the caller's.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class Aes128Cbc {
 public:
  using Block = std::array<uint8_t, 16>;

  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, const Block& key, const Block& iv);
  // Empty when the cipher text is not whole blocks or its padding is wrong (a wrong key, say).
  static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher, const Block& key,
                                                     const Block& iv);
};

}  // namespace platform
