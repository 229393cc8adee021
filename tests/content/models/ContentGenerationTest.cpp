// The generated 3D content is what its descriptions make, and stays within its budgets:
// regenerated into a temporary folder it equals the committed files (and nothing stale is left
// beside them), each character keeps under 2,000 triangles and 40 parts, all of it under 4 MB,
// and a broken description names its file (a description copying itself in among them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/TempFolder.h"
#include "tools/contentgen/Generate.h"

namespace fs = std::filesystem;

namespace {

// Runs the content generator in-process and checks its output against the committed files, against
// fixed limits, and by the errors it throws. Generate answers an Output, which maps each resource
// path to its bytes, and fills a Report with figures for each model. The committed folders are
// only read; everything written goes to a TempFolder. The test of broken descriptions edits one
// temporary copy step by step, so its cases depend on their order.
const fs::path kDescriptions = fs::path(DR_SOURCE_DIR) / "data-src/models";
const fs::path kResources = fs::path(DR_SOURCE_DIR) / "data/Resources";

// A file that cannot be opened reads as an empty string, so the caller checks that the committed
// file exists before comparing. Binary mode keeps line endings as they are on disk.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ContentGeneration, RegeneratedItEqualsTheCommittedFiles) {
  contentgen::Report report;
  contentgen::Output out = contentgen::Generate(kDescriptions, report);
  testsupport::TempFolder temp;
  out.WriteAll(temp.Path(), contentgen::GeneratedFolders());
  // This pass finds files that are missing or changed; the pass below it goes the other way and
  // finds committed files that no description makes.
  for (const auto& [path, bytes] : out.Files()) {
    fs::path committed = kResources / path;
    ASSERT_TRUE(fs::exists(committed)) << path << " is not committed; run scripts/build.sh release models";
    EXPECT_EQ(ReadFile(fs::path(temp.Path()) / path), ReadFile(committed))
        << path << " differs from what data-src/models makes; run scripts/build.sh release models";
  }
  for (const std::string& folder : contentgen::GeneratedFolders()) {
    // Iterating over a folder that does not exist would throw. If the folder should have held
    // files, the pass above has already failed.
    if (!fs::exists(kResources / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kResources / folder)) {
      if (entry.is_regular_file()) {
        // The Output's keys are relative to the resources folder and use forward slashes, hence
        // generic_string on the relative path.
        EXPECT_TRUE(out.Files().count(fs::relative(entry.path(), kResources).generic_string()))
            << entry.path() << " is no longer made by any description";
      }
    }
  }
}

TEST(ContentGeneration, CharactersAndDataKeepTheirBudgets) {
  contentgen::Report report;
  contentgen::Output out = contentgen::Generate(kDescriptions, report);
  ASSERT_GE(report.characters.size(), 4u) << "the player and at least three rivals";
  for (const std::string& character : report.characters) {
    // A character without figures makes at() throw, which fails the test instead of passing it
    // unmeasured.
    const contentgen::ModelStats& stats = report.models.at(character);
    EXPECT_LT(stats.triangles, 2000u) << character;
    EXPECT_LT(stats.parts, 40u) << character;
  }
  EXPECT_LT(out.TotalBytes(), 4u * 1024 * 1024);
}

TEST(ContentGeneration, ABrokenDescriptionNamesItsFileAndWritesNothing) {
  testsupport::TempFolder source;
  fs::copy(kDescriptions, source.Path(), fs::copy_options::recursive);
  source.Write("tools/Axe.json", R"({"shapes": [{"box": [1, 1, 1], "color": "nosuchcolour"}]})");
  contentgen::Report report;
  try {
    contentgen::Generate(source.Path(), report);
    // Reached only when Generate returns normally. FAIL leaves the test by returning, so the
    // handler below does not catch it.
    FAIL() << "an unknown colour was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("tools/Axe.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("nosuchcolour"), std::string::npos) << e.what();
  }
  // The axe is made valid again first, so that the next error can come only from the new clip
  // file.
  source.Write("tools/Axe.json", R"({"shapes": [{"box": [1, 1, 1]}]})");
  source.Write("roles/anims/extra.json",
               R"({"poses": {"bad": {"TT Tail": [0, 10, 0]}}, "clips": {"wag": {"keys": [[0, "bad"]]}}})");
  try {
    contentgen::Generate(source.Path(), report);
    FAIL() << "a clip moving a bone no character has was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("TT Tail"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("extra.json"), std::string::npos) << e.what();
  }
  // The diamond rests above each character's own head: a shared clip cannot move it there.
  source.Write("roles/anims/extra.json",
               R"({"poses": {"up": {"钻石": {"pos": [0, 0.1, 0]}}}, "clips": {"bob": {"keys": [[0, "up"]]}}})");
  try {
    contentgen::Generate(source.Path(), report);
    FAIL() << "a shared clip moving a mount that rests differently on each character was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("'钻石', which rests elsewhere"), std::string::npos) << e.what();
  }
  // The faulty clip goes before the next case, which is about the effect alone. That effect names
  // its own path as its child, so copying it in would never end unless the generator noticed.
  fs::remove(fs::path(source.Path()) / "roles/anims/extra.json");
  source.Write("effects/Loop.json", R"({"children": [{"use": "effects/Loop", "name": "Again"}]})");
  try {
    contentgen::Generate(source.Path(), report);
    FAIL() << "a description copying itself in was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("effects/Loop' uses itself"), std::string::npos) << e.what();
  }
}

}  // namespace
