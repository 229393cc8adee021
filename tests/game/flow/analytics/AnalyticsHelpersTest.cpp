// The analytics helpers as the event log shows them: launch and progression events, app events
// with and without parameters, the short device id, and the timing and once-only records.
#include <gtest/gtest.h>

#include "framework/sdk/DataSDKHelper.h"
#include "framework/sdk/JustOnceData.h"
#include "framework/sdk/TimeworkData.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/World.h"

namespace {

using namespace qlFW::SDK;
using flowtest::LoggedEvent;
using flowtest::Names;
using flowtest::ReadEventLog;

class AnalyticsHelpersTest : public ::testing::Test {
 protected:
  // Members are built before the constructor body runs, so the world already stands when the
  // services start. The old state has to go first, or disposing would undo the fresh start.
  AnalyticsHelpersTest() {
    flowtest::ForgetRunState();
    flowtest::StartServices();
  }
  testsupport::World world;
};

TEST_F(AnalyticsHelpersTest, ProgressionNamesHaveAtLeastThreeDigits) {
  struct Case {
    int level;
    const char* name;
  };
  // The number is padded to three digits but never cut, so 1234 keeps all four.
  for (Case c : {Case{1, "level001"}, Case{7, "level007"}, Case{100, "level100"}, Case{1234, "level1234"}})
    EXPECT_EQ(AnalyticsSdkHelper::ProgressionName(c.level), c.name);
  AnalyticsSdkHelper::Instance().LogNewProgressStart(1);
  AnalyticsSdkHelper::Instance().LogNewProgressFail(100);
  std::vector<LoggedEvent> log = ReadEventLog();
  // The size is asserted because the entries are then read by index; entry 0 is the activation
  // written when the services started.
  ASSERT_EQ(log.size(), 3u);  // the social service's activation first
  EXPECT_EQ(log[1].name, "level001");
  EXPECT_EQ(log[1].parameters["status"], "start");
  EXPECT_EQ(log[2].name, "level100");
  EXPECT_EQ(log[2].parameters["status"], "fail");
}

TEST_F(AnalyticsHelpersTest, LaunchesAndAppEventsInTheOrderSent) {
  AnalyticsSdkHelper::Instance().AppLaunch(true);
  AnalyticsSdkHelper::Instance().AppLaunch(false);
  SocialSdkHelper::Instance().SendEvent("level_start", {});
  SocialSdkHelper::Instance().SendEvent("level_fail", {{"level_id", "2"}, {"extra", "x"}});
  std::vector<LoggedEvent> log = ReadEventLog();
  EXPECT_EQ(Names(log, "activation"), std::vector<std::string>{"app_activation"});
  EXPECT_EQ(Names(log, "design"), (std::vector<std::string>{"FirstAppLaunch", "AppLaunch", "AppLaunch"}));
  ASSERT_EQ(Names(log, "app_event"), (std::vector<std::string>{"level_start", "level_fail"}));
  // Index 4 follows from one activation and three design events, as the two launches log
  // FirstAppLaunch once and AppLaunch twice.
  EXPECT_TRUE(log[4].parameters.empty());
  // The log is read as ordered_json, which keeps the order of the keys as written. Plain json
  // would sort extra before level_id.
  EXPECT_EQ(log[5].parameters.dump(), R"({"level_id":"2","extra":"x"})");
  EXPECT_EQ(log[5].service, "social");
  EXPECT_EQ(log[1].service, "analytics");
}

TEST(DataSDKHelperTest, DeviceIdsAreCutToTheirLastTenCharacters) {
  EXPECT_EQ(DataSDKHelper::ShortId("abcdefgh"), "abcdefgh");
  // Exactly ten characters is the longest id that stays whole.
  EXPECT_EQ(DataSDKHelper::ShortId("0123456789"), "0123456789");
  EXPECT_EQ(DataSDKHelper::ShortId("0123456789abcdefghij0123456789ABCDEFGHIJ"), "ABCDEFGHIJ");
}

TEST_F(AnalyticsHelpersTest, ATimedRecordHandsOverItsTimeOncePerStart) {
  std::vector<float> handed;
  TimeworkData timer("Sign", platform::Action<float>([&](float s) { handed.push_back(s); }));
  // Not started yet, so nothing is handed over.
  timer.Send();
  timer.Start();
  timer.Send();  // no time has passed yet: still running
  EXPECT_TRUE(timer.IsRunning());
  world.StepSeconds(2);
  // This send hands over the two seconds and ends the run, so the next one finds nothing to send.
  timer.Send();
  timer.Send();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_NEAR(handed[0], 2, 1e-3);
}

TEST_F(AnalyticsHelpersTest, AOnceOnlyRecordRunsOncePerInstall) {
  int runs = 0;
  JustOnceData first("Once_Key", platform::Action<>([&] { ++runs; }));
  first.Send();
  first.Send();
  // A second object with the same key stands for a later run. The mark is kept in the stored
  // preferences under that key, not in the object, so its action does not run.
  JustOnceData later("Once_Key", platform::Action<>([&] { ++runs; }));
  later.Send();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(platform::Prefs::GetInt("Once_Key"), 1);
}

}  // namespace
