// The game's phases from the first scene on, worked with the finger and the keys on the real
// panels: the start panel's play button, the level panel's return button counting as a failure of
// the level and bringing the same level back, and the pause panel holding the race until it goes
// on or the level is left without a result.
#include <gtest/gtest.h>

#include "framework/FrameworkComponents.h"
#include "game/GameComponents.h"
#include "game/flow/GameMain.h"
#include "game/model/EventDefine.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/UiKeys.h"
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
  testsupport::UiKeys keys{world};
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

constexpr const char* kPausePanel = "UIRoot/Canvas/Top/PausePanel";

float RivalDistance() { return platform::Engine::Current().Scenes().Find("Npc")->GetTransform().Position().z; }

TEST_F(GameFlowTest, EscapePausesTheRaceTheRivalStandsUntilItGoesOnAndLeavingBooksNoResult) {
  StartGame();
  keys.Press(platform::Key::Enter);  // the play button has the keys first
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kLevelPanel); }));
  world.StepSeconds(2);

  keys.Press(platform::Key::Escape);
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kPausePanel); }));
  const float paused = RivalDistance();
  world.StepSeconds(3);
  EXPECT_EQ(RivalDistance(), paused) << "the rival does not run on while paused";
  EXPECT_EQ(platform::Time::TimeScale(), 0);
  keys.Press(platform::Key::Escape);
  EXPECT_FALSE(IsOpen(kPausePanel));
  world.StepSeconds(1);
  EXPECT_GT(RivalDistance(), paused) << "it runs on after Escape again";

  keys.Press(platform::Key::P);
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kPausePanel); }));
  keys.Press(platform::Key::Tab);  // from Resume to Leave level
  keys.Press(platform::Key::Enter);
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
  EXPECT_FALSE(IsOpen(kLevelPanel));
  EXPECT_FALSE(IsOpen(kPausePanel));
  EXPECT_EQ(platform::Time::TimeScale(), 1);
  EXPECT_EQ(newGames.Count(), 2);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 1"})) << "neither a win nor a fail";
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 1);
}

TEST_F(GameFlowTest, TheWindowLosingTheFocusInALevelShowsThePausePanelAndResumeGoesOn) {
  StartGame();
  platform::Input::Get().PushFocusLost();  // on the start panel: nothing to pause
  world.Step();
  finger.TapOn(kPlayButton);
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kLevelPanel); }));
  EXPECT_FALSE(IsOpen(kPausePanel));
  world.StepSeconds(1);
  platform::Input::Get().PushFocusLost();
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kPausePanel); }));
  const float paused = RivalDistance();
  world.StepSeconds(1);
  EXPECT_EQ(RivalDistance(), paused);
  finger.TapOn(std::string(kPausePanel) + "/Board/ResumeBtn");
  EXPECT_FALSE(IsOpen(kPausePanel));
  world.StepSeconds(1);
  EXPECT_GT(RivalDistance(), paused);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 1"}));
}

}  // namespace
