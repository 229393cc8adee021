// What the JSON parser would miss in a file: it takes a NUL byte for the end of the text, so a
// document followed by "\0\0junk" would read as good. No JSON text holds a raw NUL anywhere
// (strings escape control characters), so every reader of a JSON file refuses one with this;
// any other bytes after the document the parser refuses itself.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Why `text` cannot be one whole JSON document although the parser would take it, or nothing.
std::optional<std::string> JsonTextFault(std::string_view text);
// The same for a file's bytes.
std::optional<std::string> JsonTextFault(std::span<const uint8_t> bytes);

}  // namespace platform
