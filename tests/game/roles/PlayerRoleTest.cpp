// The player's role through the frame loop and the named events the operations raise: the
// door contact and the question mark, wrong and right tools, quick speed results, strength,
// the fire and its aligning, the lock, the boost after a door, losing, the end point and the
// walk onto the platform.
#include <gtest/gtest.h>

#include "game/model/EventDispatch.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/roles/RoleFixtures.h"

namespace rolestest {
namespace {

using platform::SceneObject;

// Hands each test a player already in Walk. Contacts and breaks are recorded through the role's
// own events, subscribed before its first frame so that none is missed.
class PlayerRoleTest : public ::testing::Test {
 protected:
  PlayerRoleTest() {
    player = world.Spawn<LevelPlayerRoleV2>(PlayerJson(), "Roles/Player.json");
    player->OnHitDoorFront.Add([this](EDoorType type) { hits.push_back(type); });
    player->OnDoorBreak.Add([this] { ++breaks; });
    world.Step();
    player->ResetLevel();
    player->StartLevel();
  }
  // The player runs into a door of that kind, which is the level's current door.
  DoorBase* AtDoor(const std::string& res) {
    DoorBase* door = world.DoorAhead(*player, res, ETeam::Player);
    LevelModel::Instance().CurrDoorCfg = GameConfig::Get<DoorConfigDataMgr>()->GetConfig(door->doorType);
    // Physics steps every 0.02 s, so the contact comes within two frames.
    EXPECT_TRUE(world.StepUntil([&] { return player->currDoor.Get() == door; }, 3));
    return door;
  }
  std::shared_ptr<const WeaponConfigData> Tool(EWeaponType type) const {
    // The tool's enum value is the table's key, so renumbering the enum means changing the table
    // with it.
    return GameConfig::Get<WeaponConfigDataMgr>()->GetConfig(static_cast<int>(type));
  }
  platform::Animator& Model() const { return *player->roleAnimator->Controller(); }
  std::string Playing() const { return Model().CurrentStateName(); }
  // True only if the part and its parents are all active; a path that is not found answers false
  // too, just like a hidden part.
  bool Shown(const char* path) const {
    platform::Transform* part = player->GetTransform().Find(path);
    return part && part->GetSceneObject().ActiveInHierarchy();
  }
  bool Moving() const { return player->movePart->CanMove; }

  RoleWorld world;
  LevelPlayerRoleV2* player = nullptr;
  std::vector<EDoorType> hits;
  int breaks = 0;
};

TEST_F(PlayerRoleTest, StopsAtADoorUnderTheQuestionMark) {
  EXPECT_EQ(player->CurrState(), EStateName::Walk);
  EXPECT_FALSE(player->Query()->ActiveSelf());
  DoorBase* door = AtDoor("GlassDoor");
  EXPECT_EQ(hits, (std::vector<EDoorType>{EDoorType::Glass_Door}));
  EXPECT_EQ(player->currDoor.Get(), door);
  EXPECT_EQ(player->CurrState(), EStateName::Doorway);
  EXPECT_FALSE(Moving());
  EXPECT_TRUE(player->Query()->ActiveSelf());
  EXPECT_EQ(Playing(), "doubt");
}

TEST_F(PlayerRoleTest, AWrongToolDoubtsAndTheRightOneStartsTheDamage) {
  AtDoor("GlassDoor");
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::Hammer));
  EXPECT_EQ(player->CurrState(), EStateName::Doorway);
  EXPECT_TRUE(player->Query()->ActiveSelf());
  EXPECT_EQ(Playing(), "hammer_doubt");
  EXPECT_TRUE(
      Shown("Model/TT/TT Pelvis/TT Spine/TT Spine1/TT Spine2/TT Neck/TT R Clavicle/TT R UpperArm/TT R Forearm/TT R "
            "Hand/Hammer"));
  // Glass is hurt by single hits, so the fitting tool only takes the question mark away and
  // readies the role; the damage waits for an operation's result.
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::AXE));
  EXPECT_FALSE(player->Query()->ActiveSelf());
  EXPECT_EQ(Playing(), "axe_idle");
  EXPECT_TRUE(
      Shown("Model/TT/TT Pelvis/TT Spine/TT Spine1/TT Spine2/TT Neck/TT R Clavicle/TT R UpperArm/TT R Forearm/TT R "
            "Hand/Axe"));
}

TEST_F(PlayerRoleTest, AToolChosenOnTheWayGoesStraightToTheDamage) {
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::Flamethrower));
  EXPECT_EQ(Playing(), "flamethrower_walk");
  EXPECT_TRUE(Moving());
  DoorBase* door = AtDoor("WoodDoor");
  EXPECT_FALSE(player->Query()->ActiveSelf());
  EXPECT_EQ(Playing(), "flamethrower_attack");
  // Fire needs no operation result to begin: contact with the fitting tool in hand is enough.
  EXPECT_TRUE(door->IsDotHurt());
}

// Sends three results 0.1 s apart, each before the previous hit has landed, and shows that they
// keep separate timers: a later result restarts the attack but cancels neither the earlier hit nor
// the earlier return to idle.
TEST_F(PlayerRoleTest, QuickSpeedResultsEachHitAndEachReturnToIdle) {
  DoorBase* door = AtDoor("GlassDoor");  // single hits by speed, interval 0.6, 25 a hit
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::AXE));
  std::vector<int> idleEntries, hpDrops, attackRestarts;
  std::string lastState = Playing();
  float lastTime = Model().NormalizedTime(), lastHp = door->Hp;
  for (int frame = 0; frame <= 40; ++frame) {
    if (frame == 0 || frame == 6 || frame == 12) EventDispatch::LevelOperationSpeedChange(3);
    if (frame == 0) {
      EXPECT_EQ(player->CurrState(), EStateName::Attack);
    }
    world.Step();
    // The result is raised before the step, so its first visible effect has number 1, and a result
    // sent at loop frame 6 shows at 7.
    const int at = frame + 1;  // frames since the first result
    const std::string state = Playing();
    // The state's name alone cannot show an attack re-entering itself; a normalized time that
    // falls back does.
    const bool restarted = state != lastState || Model().NormalizedTime() < lastTime;
    if (restarted && state == "idle") idleEntries.push_back(at);
    if (restarted && state == "axe_attack") attackRestarts.push_back(at);
    if (door->Hp < lastHp) hpDrops.push_back(at);
    lastState = state;
    lastTime = Model().NormalizedTime();
    lastHp = door->Hp;
  }
  EXPECT_EQ(attackRestarts, (std::vector<int>{1, 7, 13}));  // each result re-enters the attack
  EXPECT_EQ(hpDrops, (std::vector<int>{12, 18, 24}));       // 0.6 / 3 after each result
  // 20 frames after each result. The last attack restart was at 13, so the entries at 26 and 32
  // start idle afresh while it is already playing.
  EXPECT_EQ(idleEntries, (std::vector<int>{20, 26, 32}));   // 0.333, 0.433 and 0.533 s
  EXPECT_EQ(door->Hp, 25);
  EXPECT_EQ(Model().speed, 3);
  EXPECT_EQ(player->CurrState(), EStateName::Idle);
}

// The number sent is the damage here: 100 takes the wall from 150 to 50, whereas at a glass door
// the same event carries a speed.
TEST_F(PlayerRoleTest, AStrengthResultIsTheDamage) {
  DoorBase* wall = AtDoor("BrickWall");  // interval 0.8
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::Hammer));
  EventDispatch::LevelOperationSpeedChange(100);
  EXPECT_EQ(player->CurrState(), EStateName::Attack);
  // Stops one frame short: 47 frames leave the wall untouched and the 48th, at 0.8 s, lands the
  // hit.
  world.StepSeconds(0.8f - 1.0f / 60);
  EXPECT_EQ(wall->Hp, 150);
  world.Step();
  EXPECT_EQ(wall->Hp, 50);
  // 26 more frames make 74 since the result; the attack ends on the 75th, at 1.25 s, well after
  // its hit.
  world.StepSeconds(1.25f - 0.8f - 1.0f / 60);
  EXPECT_EQ(player->CurrState(), EStateName::Attack);
  world.Step();
  EXPECT_EQ(player->CurrState(), EStateName::Idle);
}

TEST_F(PlayerRoleTest, TheFireFollowsTheAligningResult) {
  DoorBase* door = AtDoor("WoodDoor");
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::Flamethrower));
  const std::string flames =
      "Model/TT/TT Pelvis/TT Spine/TT Spine1/TT Spine2/TT Neck/TT R Clavicle/TT R UpperArm/TT R Forearm/TT R "
      "Hand/Ctrl_007/Bone003/Bone004/Effect/";
  EXPECT_TRUE(Shown((flames + "Effects_fire1").c_str()));
  EXPECT_EQ(door->DotDamage(), 10);
  // No frame passes between the two aligning events, so the door takes no tick at 4 and its later
  // loss can be counted in tens.
  EventDispatch::LevelOperationAligningChange(false);
  EXPECT_EQ(door->DotDamage(), 4);
  EXPECT_TRUE(Shown((flames + "Effects_fire1_1").c_str()));
  EXPECT_FALSE(Shown((flames + "Effects_fire1").c_str()));
  EventDispatch::LevelOperationAligningChange(true);
  EXPECT_EQ(door->DotDamage(), 10);
  EXPECT_TRUE(Shown((flames + "Effects_fire1").c_str()));
  EventDispatch::LevelOperationSpeedChange(3);  // not a fire result: ignored
  EventDispatch::LevelOperationUnlockEvent();
  // Two ticks of 10 fall in this second, 100 to 80; a speed or unlock result that got through
  // would show as a further loss.
  world.StepSeconds(1);
  EXPECT_EQ(door->Hp, 80) << "only the fire's two ticks";
}

// Results at the wrong time must leave no trace: three come before a door is met, and two more
// belong to other damage kinds than that of glass.
TEST_F(PlayerRoleTest, ResultsWithoutADoorOrOfAnotherKindAreIgnored) {
  EventDispatch::LevelOperationSpeedChange(3);
  EventDispatch::LevelOperationAligningChange(true);
  EventDispatch::LevelOperationUnlockEvent();
  EXPECT_EQ(player->CurrState(), EStateName::Walk);
  DoorBase* glass = AtDoor("GlassDoor");
  EventDispatch::LevelOperationAligningChange(true);
  EventDispatch::LevelOperationPassword();
  world.StepSeconds(1);
  EXPECT_EQ(glass->Hp, 100);
}

// Follows one door from result to normal run: the hit lands 0.5 s after the lock is solved, door
// and tool are dropped at the break, the role stands through the 0.8 s open wait, then runs at 10
// instead of 5 for 2 s.
TEST_F(PlayerRoleTest, TheSolvedLockOpensTheDoorAndTheRoleRunsOnWithABoost) {
  DoorBase* door = AtDoor("SecurityDoor");  // interval 0.5, open wait 0.8
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::LockPick));
  EXPECT_EQ(Playing(), "lockpick_attack");
  EventDispatch::LevelOperationUnlockEvent();
  world.StepSeconds(0.5f);
  EXPECT_EQ(door->Hp, 0);
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(player->currDoor.Get(), nullptr);
  EXPECT_EQ(player->currWeapon, nullptr);
  EXPECT_FALSE(Shown("Model/LockPick"));
  EXPECT_EQ(door->GetComponent<platform::Animator>()->CurrentStateName(), "open");
  EXPECT_EQ(player->CurrState(), EStateName::Doorway);
  world.StepSeconds(0.8f);
  EXPECT_EQ(player->CurrState(), EStateName::SpeedUp);
  EXPECT_EQ(Playing(), "happy");
  EXPECT_TRUE(Moving());
  EXPECT_EQ(player->movePart->MoveSpeed, 10);
  world.StepSeconds(2);
  EXPECT_EQ(player->CurrState(), EStateName::Walk);
  EXPECT_EQ(player->movePart->MoveSpeed, 5);
}

TEST_F(PlayerRoleTest, ANewGameEndsTheOpenWaitOfALevelLeftAtADoor) {
  AtDoor("SecurityDoor");
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::LockPick));
  EventDispatch::LevelOperationUnlockEvent();
  // 0.5 s to the hit and 0.1 s into the 0.8 s open wait; the 2 s stepped after the reset would let
  // the remaining 0.7 s run out.
  world.StepSeconds(0.6f);
  ASSERT_EQ(breaks, 1);
  player->ResetLevel();  // the level was left during the door's open wait
  world.StepSeconds(2);
  EXPECT_EQ(player->CurrState(), EStateName::Idle);
  EXPECT_FALSE(Moving());
}

// Counted from the first password: broken at 0.6 s, running at 1.4 s, restore due at 3.4 s. The
// second door is met just after 2.4 s and breaks at about 3 s, which has to cancel that restore,
// or the speed would drop to 5 before the second boost begins.
TEST_F(PlayerRoleTest, ADoorBrokenDuringTheBoostStopsItsRestore) {
  AtDoor("PasswordDoor");
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::IPad));
  EventDispatch::LevelOperationPassword();
  world.StepSeconds(0.6f + 0.8f + 1);  // broken, waited, one second into the boost
  ASSERT_EQ(player->CurrState(), EStateName::SpeedUp);
  DoorBase* second = AtDoor("PasswordDoor");
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::IPad));
  EventDispatch::LevelOperationPassword();
  world.StepSeconds(0.6f);
  EXPECT_EQ(second->Hp, 0);
  world.StepSeconds(0.5f);  // the first boost's restore would have come here
  EXPECT_EQ(player->movePart->MoveSpeed, 10) << "stopped with the door's break";
  // Completes the second door's 0.8 s wait; the new boost then brings its own restore, 2 s later.
  world.StepSeconds(0.3f);
  EXPECT_EQ(player->CurrState(), EStateName::SpeedUp);
  EXPECT_EQ(player->movePart->MoveSpeed, 10);
  world.StepSeconds(2);
  EXPECT_EQ(player->movePart->MoveSpeed, 5);
  EXPECT_EQ(player->CurrState(), EStateName::Walk);
}

TEST_F(PlayerRoleTest, LosingAtADoorKeepsTheDoorAndTheToolForTheNextLevel) {
  DoorBase* door = AtDoor("GlassDoor");
  EventDispatch::LevelWeaponChange(Tool(EWeaponType::AXE));
  EventDispatch::LevelOperationSpeedChange(1);  // a hit in 0.6 s
  player->Lose();
  EXPECT_EQ(player->CurrState(), EStateName::Lose);
  EXPECT_EQ(Playing(), "lose");
  EXPECT_FALSE(player->Query()->ActiveSelf());
  // Hurts the door directly, without the role, so that it is sure to break after the loss.
  door->SetSingleHurt(0.1f, 100);
  world.StepSeconds(1);
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(player->CurrState(), EStateName::Lose) << "a break after losing does not restart the run";
  // Pointers are compared, so the role must hold the table's own row and not a copy of it.
  EXPECT_EQ(player->currWeapon, Tool(EWeaponType::AXE));

  // Turned by hand, so the zero angle after ResetLevel proves that the reset straightens the
  // model.
  player->GetTransform().Find("Model")->SetLocalEulerAngles({0, 90, 0});
  player->ResetLevel();
  EXPECT_EQ(player->CurrState(), EStateName::Idle);
  EXPECT_NEAR(player->GetTransform().Find("Model")->LocalEulerAngles().y, 0, 1e-3);
  EXPECT_EQ(player->currWeapon, Tool(EWeaponType::AXE));
  player->StartLevel();
  EXPECT_EQ(Playing(), "axe_walk");
  AtDoor("GlassDoor");
  EXPECT_FALSE(player->Query()->ActiveSelf()) << "the kept tool fits: no question mark";
  EXPECT_EQ(Playing(), "axe_idle");
}

TEST_F(PlayerRoleTest, TheRivalsCopyOfADoorBesideItsOwnIsNotItsDoor) {
  world.DoorAhead(*player, "GlassDoor", ETeam::Npc);
  // AtDoor demands its contact within the same three frames, so silence until now means the
  // rival's door was passed over.
  world.Step(3);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(player->currDoor.Get(), nullptr);
  EXPECT_EQ(player->CurrState(), EStateName::Walk);
}

TEST_F(PlayerRoleTest, OtherTriggersChangeNothing) {
  SceneObject* marker = SceneObject::Create("Marker");
  marker->SetTag("Untagged");
  // Placed on the player itself, so a missing reaction cannot be put down to distance.
  marker->GetTransform().SetPosition(player->GetTransform().Position());
  marker->AddComponent<platform::BoxCollider>()->isTrigger = true;
  world.Step(3);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(player->CurrState(), EStateName::Walk);
}

TEST_F(PlayerRoleTest, TheWinnerWalksOntoThePlatformAndHoldsTheDiamond) {
  int endPoints = 0, arrived = 0;
  player->OnHitEndPoint.Add([&] { ++endPoints; });
  player->OnArrivedEndPos.Add([&] { ++arrived; });
  SceneObject* end = SceneObject::Create("FinishLine");
  end->SetTag("EndPoint");
  end->GetTransform().SetPosition(player->GetTransform().Position() + platform::Vector3{0, 0, 0.5f});
  end->AddComponent<platform::BoxCollider>()->isTrigger = true;
  EXPECT_TRUE(world.StepUntil([&] { return endPoints > 0; }, 3));
  EXPECT_EQ(endPoints, 1);
  EXPECT_EQ(player->CurrState(), EStateName::Win);
  EXPECT_FALSE(Moving());
  const platform::Vector3 stand{-4, 0.5f, 20};
  player->MoveToEndPos(stand, platform::Quaternion::Euler({0, 180, 0}));
  EXPECT_EQ(Playing(), "happy");
  // The walk must be over by 1.6 s, yet the arrival is announced only after that, within 2 s; by
  // then the model faces the given way, plays its win and holds the diamond.
  world.StepSeconds(1.6f);
  EXPECT_NEAR(platform::Vector3::Distance(player->GetTransform().Position(), stand), 0, 1e-3);
  EXPECT_EQ(arrived, 0);
  world.StepSeconds(0.4f);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(player->GetTransform().Find("Model")->EulerAngles().y, 180, 0.1);
  EXPECT_EQ(Playing(), "win");
  EXPECT_TRUE(Shown("Model/钻石"));
}

}  // namespace
}  // namespace rolestest
