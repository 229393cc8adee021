// Standard Base64 (the "+/" alphabet, "=" padding, no line breaks); OpenSSL's block coder on the
// desktop, plain C++ in the web build (web/).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view text);
  // Empty when the text is not padded Base64: a length that is not a multiple of four, a
  // character outside the alphabet, or padding anywhere but the end.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace platform
