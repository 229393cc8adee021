// The runner's paths taken relative to the folder it is started in: from the project root the
// shipped data folder is "data" (or "./data/"), and the save folder, the log, a recording and its
// replay sit in a folder of the test's, named from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using e2e::Finished;
using e2e::RunDoorrace;

std::string DigestLine(const std::string& out) {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("state digest")) return line;
  return "no state digest";
}

TEST(RelativePaths, ARunFromTheProjectRootTakesEveryPathFromThere) {
  testsupport::TempFolder temp;
  const std::string root = DR_SOURCE_DIR;
  const std::string there = fs::relative(temp.Path(), root).string();
  ASSERT_FALSE(fs::path(there).is_absolute());

  Finished run =
      RunDoorrace({"--headless", "--autoplay", "--levels", "1", "--seed", "3", "--data", "data", "--save-dir",
                   there + "/save", "--log", there + "/run.log", "--record", there + "/run.rec"},
                  120, root);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("done 1 levels 1 won"), std::string::npos) << run.out;
  for (const char* made : {"save/prefs.json", "save/analytics/events.jsonl", "run.log", "run.rec"}) {
    std::error_code ec;
    EXPECT_GT(fs::file_size(temp / made, ec), 0u) << made;
  }

  Finished replay = RunDoorrace(
      {"--headless", "--replay", there + "/run.rec", "--data", "./data/", "--save-dir", there + "/replay"}, 120, root);
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(DigestLine(replay.out), DigestLine(run.out));
  EXPECT_TRUE(fs::exists(temp / "replay/prefs.json"));
}

}  // namespace
