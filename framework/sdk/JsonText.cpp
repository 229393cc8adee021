// Member texts of configuration answers.
#include "framework/sdk/JsonText.h"

#include <charconv>

namespace qlFW::SDK {

// Reads configuration members that may arrive as plain JSON values or wrapped in strings: TextOf
// reduces both to text, which ParseInt or ParseMember then interprets.
std::string TextOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

std::optional<int> ParseInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters, as in "12x"; a number too large for int sets error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

nlohmann::json ParseMember(const nlohmann::json& value) { return nlohmann::json::parse(TextOf(value)); }

}  // namespace qlFW::SDK
