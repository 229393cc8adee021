// The repo's data with the tests' own files over it, as a tree of links.
#include "tests/support/TestData.h"

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// Fills `into` with links to what `under` and `over` hold; a folder both hold is made afresh and
// filled the same way, and a file both hold is taken from `over`.
void LinkOver(const fs::path& under, const fs::path& over, const fs::path& into) {
  fs::create_directories(into);
  for (const fs::directory_entry& entry : fs::directory_iterator(under)) {
    const fs::path name = entry.path().filename();
    if (entry.is_directory() && fs::is_directory(over / name))
      LinkOver(entry.path(), over / name, into / name);
    else if (!fs::exists(over / name))
      fs::create_symlink(entry.path(), into / name);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(over)) {
    const fs::path target = into / entry.path().filename();
    if (!fs::exists(fs::symlink_status(target))) fs::create_symlink(entry.path(), target);
  }
}

struct LinkedData {
  LinkedData() { LinkOver(RepoDataFolder(), fs::path(DR_SOURCE_DIR) / "tests" / "data", folder.Path()); }
  TempFolder folder{"doorrace-testdata-"};  // its removal takes the links, never what they point at
};

}  // namespace

std::string TestDataFolder() {
  static const LinkedData data;
  return data.folder.Path();
}

World::Options WithTestData() {
  World::Options o;
  o.dataFolder = TestDataFolder();
  return o;
}

}  // namespace testsupport
