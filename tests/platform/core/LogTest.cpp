// The log: levels, captured entries, caught exceptions, and the log file.
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using platform::LogCapture;
using platform::LogLevel;
namespace Log = platform::Log;

// The console switch belongs to the log as a whole and not to one test, so TearDown turns it back
// on for the tests that run later.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  void TearDown() override { Log::SetConsole(true); }
};

TEST_F(LogTest, CaptureRecordsEntriesWithTheirLevelWhileItLives) {
  Log::Message("before");
  LogCapture capture;
  Log::Message("level 3 loaded");
  Log::Warning("slow frame");
  Log::Error("table row 7 damaged");
  // This entry was logged before the capture existed. That is also why three entries are counted
  // further down and not four.
  EXPECT_FALSE(capture.Contains("before"));
  EXPECT_TRUE(capture.Contains("row 7"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "slow"));
  EXPECT_FALSE(capture.Contains(LogLevel::Error, "slow"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_EQ(capture.Entries().size(), 3u);
  capture.Clear();
  EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LogTest, GuardedCallLogsWhatItCaughtWithWhereAndStack) {
  LogCapture capture;
  EXPECT_TRUE(Log::Guarded("quiet", [] {}));
  EXPECT_FALSE(Log::Guarded("OnFrame", [] { throw std::out_of_range("no door 4"); }));
  // An int has no what() to read, so the entry carries fixed wording in place of a message.
  EXPECT_FALSE(Log::Guarded("OnFrame", [] { throw 42; }));
  ASSERT_EQ(capture.Count(LogLevel::Error), 2u);
  std::string first = capture.Entries()[0].text;
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with this prefix.
  EXPECT_EQ(first.rfind("OnFrame: no door 4", 0), 0u);
  EXPECT_NE(first.find("\n  at "), std::string::npos) << "the stack follows";
  EXPECT_TRUE(capture.Contains("OnFrame: unknown exception"));
}

TEST_F(LogTest, FileGetsEveryEntryAndABadPathIsReportedNotThrown) {
  // The process id in the folder name keeps test processes that run side by side out of each
  // other's files.
  auto dir = std::filesystem::temp_directory_path() / ("doorrace-log-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "run.log").string();
  Log::LogToFile(path);
  Log::LogToFile(path);  // again: replaces, does not throw
  Log::Warning("written to the file");

  LogCapture capture;
  // A path that can't be opened must leave the earlier file in use, which the next warning proves
  // by turning up in run.log.
  Log::LogToFile("/proc/no-such-folder/run.log");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "couldn't be opened"));
  Log::Warning("still to the first file");
  Log::LogToFile("");
  Log::Warning("after the file was stopped");

  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("written to the file"), std::string::npos);
  EXPECT_NE(text.str().find("still to the first file"), std::string::npos);
  EXPECT_EQ(text.str().find("after the file was stopped"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
