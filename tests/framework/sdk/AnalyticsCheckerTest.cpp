// The in-house analytics checker: goals by activity, the chance at start with a seeded draw, the
// play-time wait on the game clock, and the once-per-installation firing that a later run honours.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/sdk/DataSDKManager.h"
#include "framework/sdk/KpAnalyticsChecker.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "tests/framework/sdk/AdsWorld.h"

namespace {

using namespace qlFW::SDK;

// A world over a persistent folder that outlives it, so a second run can follow.
class GameRun {
 public:
  // The options come from a lambda called in the initializer because the world needs its folder
  // when it is built; setting it afterwards would be too late.
  explicit GameRun(const std::string& folder)
      : world([&] {
          testsupport::World::Options o;
          o.persistentFolder = folder;
          return o;
        }()) {}
  // This body runs before the members are destroyed, so the context is uninstalled while the world
  // still exists.
  ~GameRun() { platform::SynchronizationContext::SetSynchronizationContext(nullptr); }

  // A checker over the given analytics answer's data, started with an action that counts.
  KpAnalyticsChecker& Start(const std::string& analyticsData) {
    // The data is wrapped as {"data":...} and stored before StartAnalytics, because the checker
    // acts on its configuration, and may even fire, inside that call.
    AdConfigModel::Instance().SetKpAnalyticsData(R"({"data":)" + analyticsData + "}", false);
    auto* checker = platform::SceneObject::Create("Checker")->AddComponent<KpAnalyticsChecker>();
    // The action holds this run's address, so the run must stay in place for as long as the
    // checker can fire.
    checker->StartAnalytics([this] { ++fired; });
    return *checker;
  }

  testsupport::World world;
  // Must stay declared after the world: members are built in declaration order, and StartAdRooms
  // creates scene objects in that world.
  adstest::RecordingDataSdk& recorder = adstest::StartAdRooms();
  int fired = 0;
};

class AnalyticsChecker : public ::testing::Test {
 protected:
  // Runs after the test body's locals are gone, so no GameRun still uses the folder when it is
  // removed.
  ~AnalyticsChecker() override {
    adstest::ForgetAdSingletons();
    std::filesystem::remove_all(folder);
  }
  std::string folder = testsupport::MakeTempFolder();
};

// Each kind of show counts only towards its own goal: strategy 3 is fed by rewarded videos and
// strategy 4 by interstitials. Two videos and one interstitial make three shows, yet nothing fires
// until the third video.
TEST_F(AnalyticsChecker, TheThirdRewardedVideoReachesAGoalOfThreeAndFiresOnce) {
  GameRun run(folder);
  KpAnalyticsChecker& checker = run.Start(R"({"config":[{"strategy":3,"aims":3},{"strategy":4,"aims":"5"}]})");
  DataSDKManager::Instance().SetAnalyticsChecker(&checker);
  DataSDKManager::Instance().RewardShowCheck();
  DataSDKManager::Instance().RewardShowCheck();
  DataSDKManager::Instance().InterstitialShowCheck();
  EXPECT_EQ(run.fired, 0);
  DataSDKManager::Instance().RewardShowCheck();
  EXPECT_EQ(run.fired, 1);
  EXPECT_EQ(platform::Prefs::GetInt("Local_KP_Analytics_Action_Key"), 1);
  // Together with the earlier one these make six interstitials, past the second goal of 5, yet the
  // count stays at 1: one firing ends all goals.
  for (int i = 0; i < 5; ++i) DataSDKManager::Instance().InterstitialShowCheck();
  DataSDKManager::Instance().RewardShowCheck();
  EXPECT_EQ(run.fired, 1);
}

TEST_F(AnalyticsChecker, AGoalOfZeroFiresOnItsFirstCheckAndOtherKindsAreIgnored) {
  GameRun run(folder);
  // Here the config value is a string that itself holds the JSON list, while the other tests give
  // the list directly; both forms are read.
  KpAnalyticsChecker& checker = run.Start(R"({"config":"[{\"strategy\":4,\"aims\":0}]"})");
  checker.RewardShowCheck();
  EXPECT_EQ(run.fired, 0);
  checker.InterstitialShowCheck();
  EXPECT_EQ(run.fired, 1);
}

TEST_F(AnalyticsChecker, APriorityIsTheChanceInPercentOfFiringAtStart) {
  // The draw is 0 to 100: find seeds whose first draw is 0 and is not, to see both sides of 0.
  auto firstDraw = [](uint64_t seed) { return platform::RandomSource(seed).Range(0, 101); };
  // The search runs on separate RandomSource objects, so it leaves the shared generator alone. It
  // relies on Random::Seed giving the same first draw for the same seed.
  uint64_t zeroSeed = 1;
  while (firstDraw(zeroSeed) != 0) ++zeroSeed;
  uint64_t otherSeed = firstDraw(1) != 0 ? 1 : 2;
  struct Case {
    int priority;
    uint64_t seed;
    int fired;
  };
  // The checker fires when the draw is not above the priority: 100 fires on any draw, 0 fires only
  // on a draw of 0, and -1 stays silent even then.
  for (const Case c : {Case{100, otherSeed, 1}, Case{0, zeroSeed, 1}, Case{0, otherSeed, 0}, Case{-1, zeroSeed, 0}}) {
    // A firing is remembered in the persistent folder. Without emptying it, the first case's
    // firing would make the later cases fire at once, whatever their draw.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameRun run(folder);
    // Seeded right before Start, so that the checker's draw is the first one from this seed, the
    // one firstDraw predicted.
    platform::Random::Seed(c.seed);
    run.Start(R"({"priority":)" + std::to_string(c.priority) + "}");
    EXPECT_EQ(run.fired, c.fired) << "priority " << c.priority << " seed " << c.seed;
  }
}

// The priority of -1 rules out a firing at start, leaving only the goal of 2 s. The 1.5 s played
// count, the 3 s at time scale 0 add nothing, and the last 0.6 s bring the total to 2.1 s.
TEST_F(AnalyticsChecker, ThePlayTimeGoalWaitsGameTimeThatPausesWithTheGame) {
  GameRun run(folder);
  run.Start(R"({"config":[{"strategy":10,"aims":2}],"priority":-1})");
  run.world.StepSeconds(1.5f);
  platform::Time::SetTimeScale(0);
  run.world.StepSeconds(3);
  EXPECT_EQ(run.fired, 0);
  platform::Time::SetTimeScale(1);
  run.world.StepSeconds(0.6f);
  EXPECT_EQ(run.fired, 1);
}

TEST_F(AnalyticsChecker, AFiredCheckerCallsAtOnceInTheNextRun) {
  {
    // The inner block ends the first run completely before the second opens the same folder, as a
    // restart of the game would.
    GameRun first(folder);
    first.Start(R"({"priority":100})");
    EXPECT_EQ(first.fired, 1);
    first.world.Step();
  }
  GameRun second(folder);
  // Goals that could fire again are not even read.
  KpAnalyticsChecker& checker = second.Start(R"({"config":[{"strategy":3,"aims":0}]})");
  EXPECT_EQ(second.fired, 1);
  EXPECT_TRUE(checker.IsFinished());
  // A goal of 0 would fire on this very check if it had been read, so a count still at 1 shows
  // that it was not.
  checker.RewardShowCheck();
  EXPECT_EQ(second.fired, 1);
}

// The faults are a priority that is no number, the same strategy twice, a strategy that is no
// number, and a config that is no list. The second case also has priority 100, which alone would
// fire for certain: a bad goal list stops the draw too. An empty object is no fault, only a
// checker without goals.
TEST_F(AnalyticsChecker, BadConfigurationIsLoggedAndFiresNothing) {
  for (const char* config :
       {R"({"priority":"often"})", R"({"config":[{"strategy":3,"aims":5},{"strategy":3,"aims":2}],"priority":100})",
        R"({"config":[{"strategy":"three","aims":1}]})", R"({"config":{"strategy":3}})", R"({})"}) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameRun run(folder);
    KpAnalyticsChecker& checker = run.Start(config);
    checker.RewardShowCheck();
    checker.RewardShowCheck();
    EXPECT_EQ(run.fired, 0) << config;
    bool noGoals = std::string(config) == "{}";
    EXPECT_EQ(run.world.Log().Contains(platform::LogLevel::Error, "can't be read"), !noGoals) << config;
  }
}

}  // namespace
