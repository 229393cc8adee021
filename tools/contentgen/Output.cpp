// Writing the run's files, and PNGs encoded in memory by the engine's writer.
#include "tools/contentgen/Output.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include "platform/render/PngCodec.h"

namespace contentgen {

namespace fs = std::filesystem;

void Output::Add(const std::string& path, std::string bytes) {
  if (!files_.emplace(path, std::move(bytes)).second) throw std::runtime_error("two descriptions make " + path);
}

void Output::AddPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  fs::path temp = fs::temp_directory_path() /
                  ("contentgen-" + std::to_string(getpid()) + "-" + std::to_string(files_.size()) + ".png");
  if (!platform::PngCodec::Write(temp.string(), width, height, rgba)) throw std::runtime_error("cannot encode " + path);
  std::ifstream in(temp, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  fs::remove(temp);
  Add(path, std::move(bytes));
}

void Output::WriteAll(const fs::path& root, const std::vector<std::string>& ownedFolders) const {
  for (const std::string& folder : ownedFolders) {
    fs::path dir = root / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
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
