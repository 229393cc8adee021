// The game's phases from the first scene on, worked with the finger on the real panels: the
// start panel's play button, the level panel's return button counting as a failure of the level
// and bringing the same level back.
#include <gtest/gtest.h>

#include "framework/FrameworkComponents.h"
#include "game/GameComponents.h"
#include "game/flow/GameMain.h"
#include "game/model/EventDefine.h"
#include "platform/storage/Prefs.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

namespace {

using namespace flowtest;

class GameFlowTest : public ::testing::Test {
 protected:
  GameFlowTest() {
    qlFW::RegisterFrameworkComponents();
    RegisterGameComponents();
    ForgetRunState();
    StartServices();
    LevelModel::Instance().Dispose();
  }

  // From the first scene to the start panel on the level scene.
  void StartGame() {
    world.Scenes().LoadScene("Start");
    ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
    world.StepSeconds(1);  // the play button fades in; it takes presses all the while
  }
  static std::vector<std::string> LevelEvents() {
    std::vector<std::string> out;
    for (const LoggedEvent& e : ReadEventLog())
      if (e.kind == "app_event" && e.name != "game_start")
        out.push_back(e.name + " " + e.parameters["level_id"].get<std::string>());
    return out;
  }

  testsupport::World world;
  testsupport::UiPointer finger{world};
  EventCounter newGames{EventDefine::LevelNewGameEvent};
  EventCounter plays{EventDefine::LevelGamePlayEvent};
};

TEST_F(GameFlowTest, LeavingALevelByItsReturnButtonCountsAsItsFailureAndTheSameLevelComesBack) {
  StartGame();
  EXPECT_EQ(newGames.Count(), 1);
  finger.TapOn(kPlayButton);
  EXPECT_EQ(plays.Count(), 1);
  EXPECT_FALSE(IsOpen(kStartPanel));
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kLevelPanel); }));
  world.StepSeconds(2);

  finger.TapOn(kReturnButton);
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
  EXPECT_FALSE(IsOpen(kLevelPanel));
  EXPECT_EQ(newGames.Count(), 2);
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 1);

  finger.TapOn(kPlayButton);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 1", "level_fail 1", "level_replay 1"}));
  EXPECT_FALSE(platform::Prefs::HasKey(LevelModel::levelIndexKey));
}

}  // namespace
