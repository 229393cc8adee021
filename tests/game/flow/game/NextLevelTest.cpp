// What the end of a level leaves to the next one, through the real game from the first scene with
// the best bot at the doors: a win is kept by a game closed on the win panel and counted once by
// its continue button, and a level left during the boost (by the return button or by a loss) does
// not hand the doubled speed on.
#include <gtest/gtest.h>

#include "game/flow/GamePlay.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/game/BotPlay.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace flowtest;

LevelRoleBaseV2* Role(bool player) {
  auto* flow = platform::Engine::Current().Scenes().Find("GameMain")->GetComponent<GamePlay>();
  return player ? flow->Player() : flow->Npc();
}

// How fast the player runs down the road over the next half second, units per second.
float RunningSpeed(testsupport::World& world) {
  const float z = Role(true)->GetTransform().Position().z, t = platform::Time::TimeSinceStart();
  world.StepSeconds(0.5f);
  return (Role(true)->GetTransform().Position().z - z) / (platform::Time::TimeSinceStart() - t);
}

std::string LevelShown() {
  platform::SceneObject* text = platform::Engine::Current().Scenes().Find(std::string(kLevelPanel) + "/Level");
  return text ? text->GetComponent<platform::Text>()->GetText() : "no level text";
}

bool LevelPanelUp() { return IsOpen(kLevelPanel); }

// A player who wins and closes the game (or whose phone ends it) on the win panel, before its
// continue button, has still passed the level.
TEST(NextLevel, AWinIsKeptByAGameClosedOnTheWinPanelAndItsContinueCountsItOnce) {
  testsupport::TempFolder save("doorrace-save-");
  testsupport::World::Options options;
  options.persistentFolder = save.Path();
  {
    BotPlay play(options);
    ASSERT_TRUE(play.PlayUntil(LevelPanelUp));
    EXPECT_EQ(LevelShown(), "Level 1");
    ASSERT_TRUE(play.PlayToWinPanel());
  }  // closed on the win panel

  BotPlay play(options);
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 2);
  ASSERT_TRUE(play.PlayUntil(LevelPanelUp));
  EXPECT_EQ(LevelShown(), "Level 2");
  ASSERT_TRUE(play.PlayToWinPanel());
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 3) << "booked as the win panel opens";
  ASSERT_TRUE(play.PlayUntil([] { return IsOpen(kStartPanel); }));
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 3);
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 3) << "continue adds nothing more";
  ASSERT_TRUE(play.PlayUntil(LevelPanelUp));
  EXPECT_EQ(LevelShown(), "Level 3");
}

// The boost after a door doubles the player's speed until its end.
TEST(NextLevel, ALevelLeftDuringTheBoostStartsTheNextAtThePlayersOwnSpeed) {
  BotPlay play(testsupport::World::Options{});
  enum class Leave { ReturnButton, Loss };
  for (Leave leave : {Leave::ReturnButton, Leave::Loss}) {
    SCOPED_TRACE(leave == Leave::ReturnButton ? "return button" : "loss");
    ASSERT_TRUE(play.PlayUntil(LevelPanelUp));
    const float ownSpeed = RunningSpeed(play.world);
    ASSERT_GT(ownSpeed, 1);
    ASSERT_TRUE(play.PlayUntil([] { return Role(true)->CurrState() == EStateName::SpeedUp; }));
    EXPECT_NEAR(RunningSpeed(play.world), 2 * ownSpeed, 0.05f * ownSpeed) << "the boost is on";

    if (leave == Leave::ReturnButton) {
      play.finger.TapOn(kReturnButton);
    } else {
      // The rival reaches the end point while the player is still boosted.
      Role(false)->GetTransform().SetPosition(
          play.world.Scenes().Find("Track/NpcRoad/End/FinishLine")->GetTransform().Position());
      ASSERT_TRUE(play.world.StepUntil([] { return Role(true)->CurrState() == EStateName::Lose; }, 10));
      EXPECT_NEAR(Role(true)->movePart->MoveSpeed, ownSpeed, 0.05f * ownSpeed) << "the loss ends the boost";
    }
    ASSERT_TRUE(play.PlayUntil([] { return IsOpen(kStartPanel); }));
    ASSERT_TRUE(play.PlayUntil(LevelPanelUp));
    EXPECT_EQ(LevelShown(), "Level 1");
    EXPECT_NEAR(RunningSpeed(play.world), ownSpeed, 0.05f * ownSpeed);
    play.finger.TapOn(kReturnButton);
  }
}

}  // namespace
