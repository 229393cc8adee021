// Every event line names the game's version and the install id: one random id per save folder,
// kept across runs on that folder, another for another folder, and made again when damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "framework/sdk/AnalyticsEventLog.h"
#include "framework/sdk/InstallId.h"
#include "platform/device/Device.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

using flowtest::LoggedEvent;
using qlFW::SDK::InstallId;

// Plays the launch and a level's start on a fresh start of the game over `save`; answers the log.
std::vector<LoggedEvent> LaunchOver(const std::string& save) {
  testsupport::World::Options options;
  options.persistentFolder = save;
  testsupport::World world(options);
  flowtest::ForgetRunState();
  flowtest::StartServices();
  qlFW::SDK::AnalyticsSdkHelper::Instance().AppLaunch(true);
  qlFW::SDK::SocialSdkHelper::Instance().SendEvent("level_start", {{"level_id", "1"}});
  return flowtest::ReadEventLog();
}

std::string InstallIdIn(const std::vector<LoggedEvent>& log) {
  std::string id = log.empty() ? "" : log.front().install;
  for (const LoggedEvent& e : log) EXPECT_EQ(e.install, id) << e.name;
  return id;
}

TEST(InstallIdTest, EveryLineCarriesTheVersionAndOneInstallIdPerSaveFolder) {
  testsupport::TempFolder save("doorrace-install-"), other("doorrace-install-");
  std::vector<LoggedEvent> first = LaunchOver(save.Path());
  ASSERT_GE(first.size(), 3u);
  for (const LoggedEvent& e : first) {
    EXPECT_EQ(e.version, platform::Device::AppVersion()) << e.name;
    EXPECT_TRUE(std::regex_match(e.version, std::regex(R"(\d+\.\d+\.\d+)"))) << e.version;
  }
  const std::string id = InstallIdIn(first);
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  EXPECT_EQ(InstallIdIn(LaunchOver(save.Path())), id) << "a later run on the same save folder";
  EXPECT_NE(InstallIdIn(LaunchOver(other.Path())), id) << "another save folder is another install";
}

TEST(InstallIdTest, ADamagedIdIsMadeAgainAndKept) {
  testsupport::World world;
  testsupport::TempFolder folder("doorrace-install-");
  for (const char* damaged : {"", "not an id", "0123456789ABCDEF0123456789ABCDEF"}) {
    folder.Write(InstallId::kFileName, damaged);
    std::string id = InstallId::ReadOrMake(folder.Path());
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << damaged << " -> " << id;
    EXPECT_EQ(InstallId::ReadOrMake(folder.Path()), id) << damaged;
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Warning, "was damaged")) << damaged;
    world.Log().Clear();
  }
}

}  // namespace
