// The event log never holds two events glued into one line: a write cut short (the file size
// limit stands in for a full disk) leaves nothing of its line behind, and a log found ending
// inside a line is cut back to its last whole line before the next event, with a word in the log.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/sdk/AnalyticsEventLog.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/World.h"

namespace {

using qlFW::SDK::AnalyticsEvent;
using qlFW::SDK::AnalyticsEventLog;

AnalyticsEvent Event(const std::string& name) { return {"analytics", "design", name, {{"level", "7"}}}; }

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> LoggedNames() {
  std::vector<std::string> names;
  for (const auto& e : flowtest::ReadEventLog()) names.push_back(e.name);
  return names;
}

// Writes past `bytes` more than the file holds now fail part-way, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uintmax_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

class EventLogTornLineTest : public ::testing::Test {
 protected:
  ~EventLogTornLineTest() override { AnalyticsEventLog::Instance().Dispose(); }
  testsupport::World world;
};

TEST_F(EventLogTornLineTest, AWriteCutShortLeavesNothingOfItsLine) {
  AnalyticsEventLog& log = AnalyticsEventLog::Instance();
  log.Record(Event("first"));
  const std::string whole = FileText(AnalyticsEventLog::FilePath());
  {
    FileSizeLimit full(whole.size() + 20);
    log.Record(Event("lost_on_a_full_disk"));
  }
  EXPECT_EQ(FileText(AnalyticsEventLog::FilePath()), whole);
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "cannot append"));
  log.Record(Event("after"));
  EXPECT_EQ(LoggedNames(), (std::vector<std::string>{"first", "after"}));
}

TEST_F(EventLogTornLineTest, ALogEndingInsideALineIsCutBackToItsLastWholeLine) {
  const std::string path = AnalyticsEventLog::FilePath();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::string whole =
      AnalyticsEventLog::ToJsonLine(Event("kept"), AnalyticsEventLog::Instance().CurrentInstallId()) + "\n";
  struct Case {
    const char* what;
    std::string before;
    std::string kept;
  } cases[] = {
      {"a torn line after whole ones", whole + "{\"time\":\"20", whole},
      {"nothing but a torn line", "{\"time\":", ""},
      {"a torn line longer than one read", whole + std::string(10000, 'x'), whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.before;
    world.Log().Clear();
    AnalyticsEventLog::Instance().Record(Event("next"));
    const std::string text = FileText(path);
    ASSERT_EQ(text.substr(0, c.kept.size()), c.kept);
    EXPECT_EQ(LoggedNames().back(), "next");
    EXPECT_TRUE(world.Log().Contains(
        platform::LogLevel::Warning,
        "cut " + std::to_string(c.before.size() - c.kept.size()) + " bytes back to its last whole line"));
  }
  world.Log().Clear();
  AnalyticsEventLog::Instance().Record(Event("whole"));
  EXPECT_FALSE(world.Log().Contains("cut ")) << "a log ending with its newline is left as it is";
}

}  // namespace
