// How the ad configuration reads answer members: a member's text (a string as it stands, any
// other value as compact JSON), and whole numbers written as text.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qlFW::SDK {

std::string TextOf(const nlohmann::json& value);
// The text as a whole number in the int range: an optional sign and digits, nothing else.
std::optional<int> ParseInt(std::string_view text);
// The member's text parsed as JSON; throws nlohmann::json::parse_error when it is not JSON.
nlohmann::json ParseMember(const nlohmann::json& value);

}  // namespace qlFW::SDK
