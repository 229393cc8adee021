// AES-128-CBC with PKCS7 padding through one EVP cipher context per call.
#include "platform/crypto/Aes128Cbc.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One pass of the cipher; empty when OpenSSL refuses (for decryption: bad padding).
std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> in, const Aes128Cbc::Block& key,
                                        const Aes128Cbc::Block& iv) {
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::bad_alloc();
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    return std::nullopt;
  std::vector<uint8_t> out(in.size() + 16);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
    return std::nullopt;
  int last = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::vector<uint8_t> Aes128Cbc::Encrypt(std::span<const uint8_t> plain, const Block& key, const Block& iv) {
  std::optional<std::vector<uint8_t>> out = Run(true, plain, key, iv);
  // Encryption with a fixed-size key and vector has no input that OpenSSL refuses.
  if (!out) throw std::runtime_error("AES-128-CBC encryption failed");
  return std::move(*out);
}

std::optional<std::vector<uint8_t>> Aes128Cbc::Decrypt(std::span<const uint8_t> cipher, const Block& key,
                                                       const Block& iv) {
  if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  return Run(false, cipher, key, iv);
}

}  // namespace platform
