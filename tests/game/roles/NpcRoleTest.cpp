// The rival through the frame loop: its first game without a model, the model picked per game,
// the thinking time, the break times of each damage type, the open wait, losing at a door, and a
// door kind that an edited tool table left without a tool.
#include <gtest/gtest.h>

#include <cmath>

#include "game/config/WeaponConfigDataMgr.h"
#include "game/model/EventDispatch.h"
#include "tests/game/roles/RoleFixtures.h"

namespace rolestest {
namespace {

constexpr float kFrame = 1.0f / 60;

// Every door of these tests: the rival's copy has 100 hit points, each rule hits for 30 every 0.6 s.
std::vector<DamageRow> RivalDamages() {
  // Hits of 30 leave 70, 40 and 10 of the 100 points, so the fourth one breaks a door; the break
  // times expected below rest on this.
  return {{EDoorType::Wood_Door, EDamageType::FireDot, 0.6f, 30, {30, 12}},
          {EDoorType::Glass_Door, EDamageType::SingleBySpeed, 0.6f, 30, {}},
          {EDoorType::Brick_Wall, EDamageType::SignleByStrength, 0.6f, 30, {}},
          {EDoorType::Security_Door, EDamageType::WaitForResult, 0.6f, 30, {}}};
}
std::vector<DoorRow> RivalDoors() {
  return {{EDoorType::Wood_Door, "WoodDoor", 0.5f, 50, 100},
          {EDoorType::Glass_Door, "GlassDoor", 0.5f, 50, 100},
          {EDoorType::Brick_Wall, "BrickWall", 0.5f, 50, 100},
          {EDoorType::Security_Door, "SecurityDoor", 0.8f, 50, 100}};
}

// Spawns the rival but leaves it unstarted, because the first test looks at its state before a
// level begins; tests that need it running call Start.
class NpcRoleTest : public ::testing::Test {
 protected:
  NpcRoleTest() : world(RivalDamages(), RivalDoors()) {
    // Equal bounds pin the thinking time to 2 s, so a test can expect it to the frame; they are
    // set before the role is spawned.
    world.tuning->NpcWaitMin = world.tuning->NpcWaitMax = 2;
    npc = world.Spawn<LevelNpcRoleV2>(NpcJson(), "Roles/Npc.json");
    world.Step();
  }
  void Start() {
    // ResetLevel alone leaves a first-game rival without a model, so tests that read roleAnimator
    // need both calls in this order.
    npc->ResetLevel();
    npc->StartLevel();
  }
  // Steps frame by frame until `done`, answering the seconds that took.
  float SecondsUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    // Each pass steps before it asks, so a condition that already holds still costs one frame; the
    // default limit of 1200 frames is 20 s.
    for (int frame = 1; frame <= maxFrames; ++frame) {
      world.Step();
      if (done()) return frame * kFrame;
    }
    ADD_FAILURE() << "it never happened";
    return -1;
  }

  RoleWorld world;
  LevelNpcRoleV2* npc = nullptr;
};

TEST_F(NpcRoleTest, TheFirstGameGivesItsModelOnlyAtTheStart) {
  npc->ResetLevel();
  EXPECT_EQ(npc->CurrState(), EStateName::Undefined);
  EXPECT_FALSE(npc->roleAnimator);
  npc->StartLevel();
  ASSERT_TRUE(npc->roleAnimator);
  EXPECT_EQ(npc->CurrState(), EStateName::Walk);
  EXPECT_TRUE(npc->movePart->CanMove);
  EXPECT_EQ(npc->roleAnimator->Controller()->CurrentStateName(), "walk");
  int shown = 0;
  for (auto& model : npc->GetComponent<LevelNpcRandom>()->RoleAnimators())
    shown += model->GetSceneObject().ActiveSelf();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(npc->roleAnimator->GetSceneObject().ActiveSelf());
}

TEST_F(NpcRoleTest, EachNewGameShowsOneModelDrawnAtRandom) {
  auto* picker = npc->GetComponent<LevelNpcRandom>();
  ASSERT_EQ(picker->RoleAnimators().size(), 3u);
  std::set<std::string> seen;
  // With even, independent draws, 30 games would miss one of the three models with a chance of
  // about 3 x (2/3)^30, under 2 in 100,000, so luck hardly matters.
  for (int game = 0; game < 30; ++game) {
    EventDispatch::LevelNewGame();
    int shown = 0;
    for (auto& model : picker->RoleAnimators()) shown += model->GetSceneObject().ActiveSelf();
    EXPECT_EQ(shown, 1);
    seen.insert(picker->CurrRoleAnimator->GetSceneObject().Name());
  }
  EXPECT_EQ(seen.size(), 3u);
}

// Measures each phase from the end of the one before: contact, thinking, breaking, open wait.
// Glass is struck at triple speed, so a hit lands after 0.6 / 3 = 0.2 s, with 0.05 s before the
// next swing; brick takes the full 0.6 s a hit with the same pause, 2.55 s in all. The lock takes
// five intervals, 3 s.
TEST_F(NpcRoleTest, BreakTimesAfterTheThinkingTimeFollowTheDamageTable) {
  // H 100, D 30: four hits. I 0.6.
  struct Case {
    const char* res;
    float breakSeconds;
  } cases[] = {
      {"WoodDoor", 4 * 0.6f},                    // one tick per interval
      {"GlassDoor", 3 * (0.2f + 0.05f) + 0.2f},  // 0.95 s
      {"BrickWall", 3 * (0.6f + 0.05f) + 0.6f},
      {"SecurityDoor", 5 * 0.6f},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.res);
    DoorBase* door = world.DoorAhead(*npc, c.res, ETeam::Npc);
    float contact = -1;
    npc->OnHitDoorFront.Add([&](EDoorType) { contact = world.Now(); });
    SecondsUntil([&] { return contact >= 0; });
    EXPECT_EQ(npc->CurrState(), EStateName::Doorway);
    EXPECT_EQ(npc->roleAnimator->Controller()->CurrentStateName(), "doubt");
    float thinking = SecondsUntil([&] { return npc->currWeapon != nullptr; });
    EXPECT_NEAR(world.Now() - contact, 2, kFrame) << "the thinking time";
    EXPECT_EQ(npc->currWeapon->Door, door->doorType);
    // Counted from the frame the tool appeared. The tolerance is far below a frame, so the four
    // doors must break on exactly frame 144, 57, 153 and 180.
    float broken = SecondsUntil([&] { return door->Hp <= 0; });
    EXPECT_NEAR(broken, c.breakSeconds, 1e-3) << "after " << thinking;
    EXPECT_EQ(npc->CurrState(), EStateName::Doorway);
    // The door is let go the moment it breaks, while the role stands on in Doorway until the open
    // wait is over.
    EXPECT_EQ(npc->currDoor.Get(), nullptr);
    float open = SecondsUntil([&] { return npc->CurrState() == EStateName::Walk; });
    EXPECT_NEAR(open, door->currCfg->OpenWait, 1e-3);
    EXPECT_EQ(npc->movePart->MoveSpeed, 6.5f) << "no boost";
    // The callback holds a reference to this pass's `contact`; left in place, it would write to a
    // dead variable when the next door is met.
    npc->OnHitDoorFront.Clear();
  }
  EXPECT_EQ(npc->DoorIndex(), 4);
}

TEST_F(NpcRoleTest, SpeedHitsPlayFastAndStrikeEveryQuarterSecond) {
  Start();
  DoorBase* glass = world.DoorAhead(*npc, "GlassDoor", ETeam::Npc);
  world.Step();
  SecondsUntil([&] { return npc->currWeapon != nullptr; });
  platform::Animator* model = npc->roleAnimator->Controller();
  EXPECT_EQ(model->speed, 3);
  EXPECT_EQ(model->CurrentStateName(), "axe_attack");
  // 12 frames land one hit, 100 - 30 = 70; three idle frames follow before the next swing, a cycle
  // of 15 frames.
  world.StepSeconds(0.2f);
  EXPECT_EQ(glass->Hp, 70);
  EXPECT_EQ(model->CurrentStateName(), "idle");
  world.StepSeconds(0.05f);
  EXPECT_EQ(model->CurrentStateName(), "axe_attack");
  SecondsUntil([&] { return npc->CurrState() == EStateName::Walk; });
  EXPECT_EQ(model->speed, 1);
}

TEST_F(NpcRoleTest, ANewGameEndsWhatALevelLeftHalfWayWasDoing) {
  Start();
  DoorBase* security = world.DoorAhead(*npc, "SecurityDoor", ETeam::Npc);
  SecondsUntil([&] { return security->Hp <= 0; });  // now in its open wait
  npc->ResetLevel();
  // Long enough for the open wait to run out, so a wait that survived the reset would have set the
  // rival walking by now.
  world.StepSeconds(2);
  EXPECT_EQ(npc->CurrState(), EStateName::Idle) << "it waits for the next level's start";
  EXPECT_FALSE(npc->movePart->CanMove);
}

TEST_F(NpcRoleTest, ABurningDoorOfALoserBreaksAndTheLoserStays) {
  Start();
  DoorBase* wood = world.DoorAhead(*npc, "WoodDoor", ETeam::Npc);
  world.Step();
  SecondsUntil([&] { return wood->IsDotHurt(); });
  npc->Lose();
  EXPECT_EQ(npc->CurrState(), EStateName::Lose);
  EXPECT_EQ(npc->roleAnimator->Controller()->CurrentStateName(), "lose");
  // The fire burns on after the loss, and the break must not send a loser back into Walk as it
  // does a runner.
  SecondsUntil([&] { return wood->Hp <= 0; });
  world.StepSeconds(2);
  EXPECT_EQ(npc->CurrState(), EStateName::Lose);
  EXPECT_FALSE(npc->movePart->CanMove);
  EXPECT_EQ(npc->currWeapon->Door, EDoorType::Wood_Door) << "the loser keeps its tool";
}

TEST_F(NpcRoleTest, AKeptToolStartsTheDamageAtOnceAtADoorItFits) {
  Start();
  world.DoorAhead(*npc, "SecurityDoor", ETeam::Npc);
  world.Step();
  SecondsUntil([&] { return npc->currWeapon != nullptr; });
  npc->Lose();
  npc->ResetLevel();
  EXPECT_EQ(npc->CurrState(), EStateName::Idle);
  npc->StartLevel();
  EXPECT_EQ(npc->roleAnimator->Controller()->CurrentStateName(), "lockpick_walk");
  DoorBase* second = world.DoorAhead(*npc, "SecurityDoor", ETeam::Npc, 1.5f);  // met after its first frame
  float contact = SecondsUntil([&] { return npc->currDoor.Get() == second; });
  EXPECT_EQ(npc->roleAnimator->Controller()->CurrentStateName(), "lockpick_attack");
  // 3 s from the contact leaves no room for the 2 s of thinking; had the rival paused to choose,
  // this would come to 5 s.
  float broken = SecondsUntil([&] { return second->Hp <= 0; });
  EXPECT_NEAR(broken, 5 * 0.6f, 1e-3) << "the kept tool's hits alone break it, from the contact at " << contact;
  // Hits of 30 do not add up to 100, so an exact zero means the points stop there instead of going
  // negative.
  EXPECT_EQ(second->Hp, 0);
}

TEST_F(NpcRoleTest, ADoorKindWithoutAToolIsNamedInTheLogAndBrokenBareHandedOnTheSameTimers) {
  // An edited tool table that kept only the diamond.
  auto tools = std::make_shared<WeaponConfigDataMgr>();
  // The row is fetched before the next line swaps the tables; afterwards the same lookup would go
  // to the new, still empty one.
  tools->AddConfig(GameConfig::Get<WeaponConfigDataMgr>()->GetConfig(6));
  GameConfig::RegConfigMgr<int, WeaponConfigData>(tools);
  struct Case {
    const char* res;
    const char* logged;
    float breakSeconds;
  } cases[] = {
      {"WoodDoor", "door kind 1 (WoodDoor)", 4 * 0.6f},
      {"GlassDoor", "door kind 2 (GlassDoor)", 3 * (0.2f + 0.05f) + 0.2f},
      {"BrickWall", "door kind 3 (BrickWall)", 3 * (0.6f + 0.05f) + 0.6f},
      {"SecurityDoor", "door kind 4 (SecurityDoor)", 5 * 0.6f},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.res);
    world.Log().Clear();
    DoorBase* door = world.DoorAhead(*npc, c.res, ETeam::Npc);
    SecondsUntil([&] { return npc->currDoor.Get() == door; });
    // The tool stays null in this test, so the error line marks the end of the thinking time and
    // starts the clock for the break.
    SecondsUntil([&] { return world.Log().Count(platform::LogLevel::Error) > 0; });
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, c.logged));
    EXPECT_TRUE(world.Log().Contains("bare hands"));
    float broken = SecondsUntil([&] { return door->Hp <= 0; });
    EXPECT_NEAR(broken, c.breakSeconds, 1e-3);
    EXPECT_EQ(npc->currWeapon, nullptr);
    SecondsUntil([&] { return npc->CurrState() == EStateName::Walk; });
    EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 1u) << "one line per door, nothing thrown";
  }
  EXPECT_EQ(npc->DoorIndex(), 4);
}

}  // namespace
}  // namespace rolestest
