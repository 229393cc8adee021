// The game's phases through the real frame loop, from the first scene on: the level counted as
// passed or failed, the same or the next level prepared, a new game raised each time.
#include <gtest/gtest.h>

#include "framework/FrameworkComponents.h"
#include "game/GameComponents.h"
#include "game/flow/GameMain.h"
#include "game/model/EventDefine.h"
#include "platform/storage/Prefs.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/support/World.h"

namespace {

using flowtest::EventCounter;
using flowtest::LoggedEvent;

class GameFlowTest : public ::testing::Test {
 protected:
  GameFlowTest() {
    qlFW::RegisterFrameworkComponents();
    RegisterGameComponents();
    flowtest::ForgetRunState();
    flowtest::StartServices();
    LevelModel::Instance().Dispose();
  }

  // From the first scene to the level scene's first frame.
  void StartGame() {
    world.Scenes().LoadScene("Start");
    ASSERT_TRUE(world.StepUntilAnswered([] { return GameMain::Instance() != nullptr; }));
    world.Step();
  }
  static IGamePhases& Phases() { return *IGamePhases::Instance(); }
  static std::vector<std::string> LevelEvents() {
    std::vector<std::string> out;
    for (const LoggedEvent& e : flowtest::ReadEventLog())
      if (e.kind == "app_event" && e.name != "game_start")
        out.push_back(e.name + " " + e.parameters["level_id"].get<std::string>());
    return out;
  }

  testsupport::World world;
  EventCounter newGames{EventDefine::LevelNewGameEvent};
  EventCounter plays{EventDefine::LevelGamePlayEvent};
};

TEST_F(GameFlowTest, AbandoningALevelCountsAsItsFailureAndTheSameLevelComesBack) {
  StartGame();
  ASSERT_EQ(IGamePhases::Instance(), GameMain::Instance());
  EXPECT_EQ(newGames.Count(), 1);
  Phases().Play();
  EXPECT_EQ(plays.Count(), 1);
  world.StepSeconds(2);
  Phases().Abandon();
  EXPECT_EQ(newGames.Count(), 2);
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 1);
  Phases().Play();
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 1", "level_fail 1", "level_replay 1"}));
  EXPECT_FALSE(platform::Prefs::HasKey(LevelModel::levelIndexKey));
}

TEST_F(GameFlowTest, ContinueSavesTheNextLevelAndRestartKeepsTheSameOne) {
  StartGame();
  Phases().Play();
  world.StepSeconds(3.5f);
  Phases().Continue();
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 2);
  EXPECT_EQ(LevelModel::Instance().CurLevelConfig()->Id, 2);
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 2);
  Phases().Play();
  Phases().Restart();
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 2);
  EXPECT_EQ(newGames.Count(), 3);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 1", "level_victor 1", "level_start 2", "level_fail 2"}));
  auto log = flowtest::ReadEventLog();
  for (const LoggedEvent& e : log)
    if (e.name == "level_victor") {
      EXPECT_EQ(e.parameters["level_time"], "3");
    }
}

}  // namespace
