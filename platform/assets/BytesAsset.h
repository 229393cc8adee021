// A raw file (".bytes" under Resources/) handed over as it is on disk.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct BytesAsset {
  std::vector<uint8_t> bytes;

  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

}  // namespace platform
