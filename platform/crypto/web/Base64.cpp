// Base64 in plain C++ for the browser build, with the same strictness as the desktop's decoder.
#include "platform/crypto/Base64.h"

#include <array>

namespace platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits; -1 outside the alphabet.
std::array<int, 256> Values() {
  std::array<int, 256> values;
  values.fill(-1);
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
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
    for (size_t i = 0; i < 4; ++i) out.push_back(i <= n ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=');
  }
  return out;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  static const std::array<int, 256> values = Values();
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    uint32_t group = 0;
    for (size_t i = 0; i < 4; ++i) {
      size_t index = at + i;
      int v = index >= text.size() - padding ? 0 : values[static_cast<unsigned char>(text[index])];
      if (v < 0) return std::nullopt;
      group = group << 6 | static_cast<uint32_t>(v);
    }
    for (size_t i = 0; i < 3; ++i) out.push_back(static_cast<uint8_t>(group >> (16 - 8 * i)));
  }
  out.resize(out.size() - padding);
  return out;
}

}  // namespace platform
