// The human bot on the real level panel through the frame loop: it answers what it sees no
// sooner than its drawn reaction time, it plays by what the screen shows and not by the game's
// hidden answers or records, and aiming at the lock's drawn arc it opens the lock on its first
// release.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/ScreenReader.h"
#include "game/model/HumanPlay.h"
#include "game/ui/LockOperation.h"
#include "game/ui/OperationAngles.h"
#include "game/ui/PasswordNumScroll2.h"
#include "game/ui/PasswordOperation2.h"
#include "platform/core/Time.h"
#include "platform/ui/UiLocator.h"
#include "tests/game/ui/operations/OperationWorld.h"

namespace {

using optest::OperationWorld;

// Steps the bot and the world together until `done` or `seconds` of game time.
struct HumanAtPanel {
  explicit HumanAtPanel(screentest::ScreenWorld& w) : world(w), bot(w.GetEngine(), screen, BotStyle::Human) {
    screen.Update();
  }
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      bot.Frame();
      world.Step();
      screen.Update();
    }
    return done();
  }
  const Reflexes& reflexes() const { return bot.Human()->GetReflexes(); }

  screentest::ScreenWorld& world;
  ScreenReader screen;
  AutoplayBot bot;
};

TEST(HumanBot, PicksAToolNoSoonerThanItsReactionToTheOffer) {
  for (EDoorType door : {EDoorType::Wood_Door, EDoorType::Password_Door}) {
    screentest::ScreenWorld world;
    screentest::EventLog events;
    screentest::AtDoorOfType(door);
    ASSERT_TRUE(world.Open<LevelPanel>(EUIName::Level));
    HumanAtPanel human(world);
    ASSERT_TRUE(human.PlayUntil([&] { return human.screen.OfferedIcons().has_value(); }, 2));
    const float seen = platform::Time::UnscaledTime();
    human.bot.Frame();  // it takes the offer in and draws its reaction
    const float reaction = human.reflexes().LastReaction();
    EXPECT_GE(reaction, HumanPlay::ReactionMin * HumanPlay::FirstMeetingSlowdown) << "a door kind not met before";
    EXPECT_LE(reaction, HumanPlay::ReactionMax * HumanPlay::FirstMeetingSlowdown);
    world.Step();
    human.screen.Update();
    ASSERT_TRUE(human.PlayUntil([&] { return !events.weapons.empty(); }, 3));
    EXPECT_GE(platform::Time::UnscaledTime() - seen, reaction);
    // A wrong first pick is put right once the runner is seen standing at its door.
    ASSERT_TRUE(human.PlayUntil([&] { return events.weapons.back()->Door == door; }, 3));
  }
}

// The level's record names a wood door while the door drawn ahead is of another kind whose tool
// is on offer: the bot ends on the tool of the door it sees, even though the panel calls it wrong.
TEST(HumanBot, TakesTheToolOfTheDoorDrawnAheadNotOfTheOneTheLevelRecords) {
  screentest::ScreenWorld world;
  screentest::EventLog events;
  screentest::AtDoorOfType(EDoorType::Wood_Door);
  ASSERT_TRUE(world.Open<LevelPanel>(EUIName::Level));
  HumanAtPanel human(world);
  ASSERT_TRUE(human.PlayUntil([&] { return human.screen.OfferedIcons().has_value(); }, 2));
  std::optional<EDoorType> seen;
  const std::array<std::string, 3> offered = *human.screen.OfferedIcons();
  for (const std::string& icon : offered)
    for (EDoorType door :
         {EDoorType::Glass_Door, EDoorType::Brick_Wall, EDoorType::Security_Door, EDoorType::Password_Door})
      if (GameConfig::Get<WeaponConfigDataMgr>()->GetConfig(door)->Icon == icon) seen = door;
  ASSERT_TRUE(seen) << "an offer has two tools beside the flamethrower";
  screentest::ShowDoorAhead(*seen);
  human.PlayUntil([] { return false; }, 6);
  ASSERT_FALSE(events.weapons.empty());
  EXPECT_EQ(events.weapons.back()->Door, *seen);
}

TEST(HumanBot, StartsWorkingTheLockOnlyAfterLookingAtIt) {
  OperationWorld world(EDoorType::Security_Door);
  auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
  const float start = lock->Board()->LocalEulerAngles().z;
  HumanAtPanel human(world);
  const float shown = platform::Time::UnscaledTime();
  ASSERT_TRUE(human.PlayUntil([&] { return lock->Board()->LocalEulerAngles().z != start; }, 3));
  const float waited = platform::Time::UnscaledTime() - shown;
  EXPECT_GE(waited, HumanPlay::FirstLookSeconds + human.reflexes().LastReaction() - 0.05f);
  EXPECT_GE(waited, HumanPlay::FirstLookSeconds + HumanPlay::ReactionMin * HumanPlay::FirstMeetingSlowdown);
}

// The letters a wheel shows are moved off the hidden code: a bot reading the code would set the
// code; one reading the screen rests every wheel on its letter and never gets the door open.
TEST(HumanBot, SetsTheWheelsToTheLettersShownNotToTheHiddenCode) {
  OperationWorld world(EDoorType::Password_Door);
  auto* password = world.Operation<PasswordOperation2>(EDoorType::Password_Door);
  for (size_t i = 0; i < PasswordOperation2::kWheels; ++i)
    password->Wheel(i)->targetValue = password->CodeNums()[i] % 9 + 1;
  HumanAtPanel human(world);
  auto onShownLetters = [&] {
    for (size_t i = 0; i < PasswordOperation2::kWheels; ++i)
      if (password->Wheel(i)->Value() != password->Wheel(i)->targetValue) return false;
    return true;
  };
  ASSERT_TRUE(human.PlayUntil(onShownLetters, 30));
  world.StepSeconds(1);
  for (size_t i = 0; i < PasswordOperation2::kWheels; ++i)
    EXPECT_NE(password->Wheel(i)->Value(), password->CodeNums()[i]);
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationPasswordEvent), 0u);
}

// The arc drawn on the face is turned a quarter round from where a release opens: the bot turns
// the arrow into the arc it sees, and the lock stays shut.
TEST(HumanBot, TurnsTheLockToTheArcDrawnOnItsFace) {
  OperationWorld world(EDoorType::Security_Door);
  auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
  auto* arc = platform::UiLocator::Find(optest::kOperations + "Lock/Window");
  ASSERT_TRUE(arc);
  arc->SetLocalEulerAngles({0, 0, 105});
  HumanAtPanel human(world);
  human.PlayUntil([] { return false; }, 3);
  EXPECT_NEAR(NormalizedAngle(lock->Board()->LocalEulerAngles().z), 90, 15.5f);
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), 0u);
}

// Each show draws a new start; a first release that fails shows as a second turn of the board.
TEST(HumanBot, OpensTheLockOnItsFirstReleaseNineteenTimesInTwenty) {
  OperationWorld world(EDoorType::Security_Door);
  auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
  HumanAtPanel human(world);
  const int shows = 40;
  int firstTime = 0;
  for (int show = 0; show < shows; ++show) {
    if (show > 0) {
      world.operations->HideOperation();
      world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
      world.operations->ShowOperation(EDoorType::Security_Door);
    }
    const size_t opened = world.events.Count(EventDefine::LevelOperationUnlockEvent);
    int turns = 0, still = 100;
    float last = lock->Board()->LocalEulerAngles().z;
    human.PlayUntil(
        [&] {
          float now = lock->Board()->LocalEulerAngles().z;
          if (now != last && still >= 6) ++turns;
          still = now == last ? still + 1 : 0;
          last = now;
          return world.events.Count(EventDefine::LevelOperationUnlockEvent) > opened;
        },
        6);
    firstTime += turns == 1 && world.events.Count(EventDefine::LevelOperationUnlockEvent) > opened;
  }
  std::printf("opened on the first release %d times of %d\n", firstTime, shows);
  EXPECT_GE(firstTime * 20, shows * 19);
}

}  // namespace
