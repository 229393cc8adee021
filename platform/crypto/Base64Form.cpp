// The well-formedness check of Base64 text.
#include "platform/crypto/Base64Form.h"

#include <algorithm>

namespace platform::Base64Form {
namespace {

// Counts the "=" that close a text and accepts it only when the rest is alphabet; an empty text is
// accepted with 0.
bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::optional<size_t> Padding(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // A third "=" stays in the checked range and fails, as in "A===".
  if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet)) return std::nullopt;
  return padding;
}

}  // namespace platform::Base64Form
