// Base64 over OpenSSL's block coder, with the strictness its decoder leaves out.
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include "platform/crypto/Base64Form.h"

namespace platform {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(written));
  return out;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  // The block decoder skips blanks and reads "=" inside the text; neither is Base64 here.
  const std::optional<size_t> padding = Base64Form::Padding(text);
  if (!padding) return std::nullopt;
  std::vector<uint8_t> out(text.size() / 4 * 3);
  if (text.empty()) return out;
  int written =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  out.resize(static_cast<size_t>(written) - *padding);
  return out;
}

}  // namespace platform
