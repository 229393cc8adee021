// Base64 in plain C++ for the browser build, with the desktop's strictness (Base64Form).
#include "platform/crypto/Base64.h"

#include <array>

#include "platform/crypto/Base64Form.h"

namespace platform {
namespace {

// Turns three bytes into four characters and back, each time through a 24-bit group. Decode leaves
// the refusing to Base64Form, so its table lookup needs no check of its own; the table is built on
// the first decoding that passes.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits (the text is checked to be of the alphabet first).
std::array<uint8_t, 256> Values() {
  std::array<uint8_t, 256> values{};
  for (uint8_t i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
  return values;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(4 * ((bytes.size() + 2) / 3));
  for (size_t at = 0; at < bytes.size(); at += 3) {
    size_t n = std::min<size_t>(3, bytes.size() - at);
    uint32_t group =
        uint32_t{bytes[at]} << 16 | (n > 1 ? uint32_t{bytes[at + 1]} << 8 : 0) | (n > 2 ? bytes[at + 2] : 0);
    // n bytes give n + 1 characters and "=" for the rest: the single byte 0x4D makes the group
    // 0x4D0000 and the text "TQ==".
    for (size_t i = 0; i < 4; ++i) out.push_back(i <= n ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=');
  }
  return out;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  const std::optional<size_t> padding = Base64Form::Padding(text);
  if (!padding) return std::nullopt;
  static const std::array<uint8_t, 256> values = Values();
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    uint32_t group = 0;
    for (size_t i = 0; i < 4; ++i) {
      const size_t index = at + i;
      // Padding counts as zero bits, so the group is still shifted four times and its bytes land
      // in place.
      const uint32_t bits = index >= text.size() - *padding ? 0u : values[static_cast<unsigned char>(text[index])];
      group = group << 6 | bits;
    }
    for (size_t i = 0; i < 3; ++i) out.push_back(static_cast<uint8_t>(group >> (16 - 8 * i)));
  }
  // Each "=" stands for one byte too many: "TQ==" decodes to 4D 00 00 and keeps only 4D.
  out.resize(out.size() - *padding);
  return out;
}

}  // namespace platform
