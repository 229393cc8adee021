// Finding the data folder: this very test program, linked (or copied) into a build tree outside
// the source (which links to the source's data) or into an installed layout and run from there,
// reports the folder it found; a program with neither finds none.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/storage/Paths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kReport = "DR_REPORT_DATA_FOLDER";

// Run as a copy, the program only prints what it found, before any test runs.
const bool kReporting = [] {
  if (!std::getenv(kReport)) return false;
  std::cout << "data=" << platform::Paths::DataFolder() << std::endl;
  std::_Exit(0);
}();

std::string FoundBy(const fs::path& program) {
  fs::create_directories(program.parent_path());
  // A link costs no disk; a copy where the temporary folder is another file system.
  std::error_code linked;
  fs::create_hard_link(fs::read_symlink("/proc/self/exe"), program, linked);
  if (linked) fs::copy_file("/proc/self/exe", program, fs::copy_options::overwrite_existing);
  std::string command = std::string(kReport) + "=1 '" + program.string() + "' 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  size_t at = output.find("data=");
  return at == std::string::npos ? output : output.substr(at + 5, output.find('\n', at) - at - 5);
}

TEST(Paths, TheDataFolderIsFoundFromAnInstalledLayoutOrABuildTreeElsewhere) {
  testsupport::TempFolder elsewhere;
  fs::path root = elsewhere.Path();
  EXPECT_EQ(FoundBy(root / "lost" / "bin" / "game"), (root / "lost" / "bin" / "data").string())
      << "no source path is built in: a program far from any data folder names the one beside it";
  fs::create_directories(root / "build");
  fs::create_directory_symlink(fs::path(DR_SOURCE_DIR) / "data", root / "build" / "data");
  EXPECT_EQ(FoundBy(root / "build" / "bin" / "game"), (root / "build" / "data").string())
      << "a build tree outside the source uses the source's data through its link";
  fs::create_directories(root / "usr" / "share" / "doorrace" / "data" / "Resources");
  EXPECT_EQ(FoundBy(root / "usr" / "bin" / "game"), (root / "usr" / "share" / "doorrace" / "data").string())
      << "an installed copy beside the program wins";
}

}  // namespace
