// The files one run makes, kept in memory until the run is whole and then written at once, so a
// description error leaves the committed content untouched.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/contentgen/Json.h"

namespace contentgen {

class Output {
 public:
  // `path` is relative to the resource folder, with its extension.
  void Add(const std::string& path, std::string bytes);
  void AddJson(const std::string& path, const Json& value) { Add(path, WriteJson(value)); }
  // A gzipped KTX file of BC3 blocks (BC1 when opaque), as the game uploads textures; `rgba`
  // bottom row first.
  void AddBlocks(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

  // Writes every file under `root` and removes files of the generated folders that this run did
  // not make (content whose description was deleted).
  void WriteAll(const std::filesystem::path& root, const std::vector<std::string>& ownedFolders) const;
  const std::map<std::string, std::string>& Files() const { return files_; }
  size_t TotalBytes() const;

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace contentgen
