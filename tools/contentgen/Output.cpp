// Writing the run's files, block pictures among them.
#include "tools/contentgen/Output.h"

#include <fstream>
#include <stdexcept>

#include "tools/atlaspack/BlockPicture.h"

namespace contentgen {

namespace fs = std::filesystem;

// Keeps finished files in a map from path to bytes. Add throws on a path given twice, so one
// description can't silently replace another's file; AddBlocks encodes a picture and passes it on
// to Add. WriteAll belongs after the last Add, since it deletes files in the owned folders that
// the map does not hold.
void Output::Add(const std::string& path, std::string bytes) {
  if (!files_.emplace(path, std::move(bytes)).second) throw std::runtime_error("two descriptions make " + path);
}

void Output::AddBlocks(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> bytes = atlaspack::BlockFileBytes(width, height, rgba);
  if (bytes.empty()) throw std::runtime_error("cannot encode " + path);
  Add(path, std::string(bytes.begin(), bytes.end()));
}

// Files outside ownedFolders are not removed, but one whose path is in the map is overwritten.
void Output::WriteAll(const fs::path& root, const std::vector<std::string>& ownedFolders) const {
  for (const std::string& folder : ownedFolders) {
    fs::path dir = root / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      // generic_string gives forward slashes on Windows too, as in the map's keys; otherwise the
      // lookup would miss and wanted files would be removed.
      std::string rel = fs::relative(entry.path(), root).generic_string();
      if (!files_.count(rel)) fs::remove(entry.path());
    }
  }
  for (const auto& [rel, bytes] : files_) {
    fs::path target = root / rel;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + target.string());
  }
}

size_t Output::TotalBytes() const {
  size_t total = 0;
  for (const auto& entry : files_) total += entry.second.size();
  return total;
}

}  // namespace contentgen
