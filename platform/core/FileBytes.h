// Whole files read into memory in one read.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// The file's bytes, or nothing when it cannot be opened or read to its end.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);

}  // namespace platform
