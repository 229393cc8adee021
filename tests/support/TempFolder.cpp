// Temporary folders for tests.
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

#include "tests/support/World.h"

namespace testsupport {

// Makes a uniquely named folder on construction, writes files into it on request and deletes the
// whole tree on destruction.
TempFolder::TempFolder(const std::string& prefix) : path_(MakeTempFolder(prefix)) {}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& relative, const std::string& content) const {
  std::filesystem::path file = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file.string();
}

}  // namespace testsupport
