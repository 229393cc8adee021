// The NUL byte check of JSON files.
#include "platform/core/JsonTextCheck.h"

namespace platform {

// Searches the view by its length, so a NUL in the last byte counts too, and reports the first
// one's offset; the byte overload checks the same memory uncopied.
std::optional<std::string> JsonTextFault(std::string_view text) {
  const size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  return "bytes after the end of the JSON document (a NUL byte at offset " + std::to_string(nul) + ")";
}

std::optional<std::string> JsonTextFault(std::span<const uint8_t> bytes) {
  return JsonTextFault(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace platform
