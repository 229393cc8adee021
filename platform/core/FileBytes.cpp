// Reading a whole file at its size rather than a character at a time.
#include "platform/core/FileBytes.h"

#include <fstream>

namespace platform {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  in.seekg(0);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (!in && !bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace platform
