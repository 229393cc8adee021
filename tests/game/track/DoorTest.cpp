// The five door kinds through the frame loop: hit points per road, the fire's ticks, delayed
// hits, crack stages, shattering, opening, and the forced opening at the end of a level.
#include <gtest/gtest.h>

#include "game/track/GlassDoor.h"
#include "game/track/IronDoor.h"
#include "game/track/WoodDoor.h"
#include "game/track/WoodDoor2.h"
#include "game/track/WoodDoorParticle.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "tests/game/track/TrackFixtures.h"

namespace tracktest {
namespace {

using platform::SceneObject;

// Each test places doors through Place, schedules damage on them and advances the frame loop, then
// reads hit points, visible parts or the animator's state. Thirty frames make half a second, so
// checks sit one frame before and on the frame where something is due. The break counter is shared
// by all doors a test places, so later expectations include the breaks of earlier doors.
class DoorTest : public ::testing::Test {
 protected:
  DoorTest() { InstallConfig(); }

  // An instance on the given road, after its first frame.
  template <class T>
  T* Place(const std::string& res, ETeam team = ETeam::Player, int crackTextures = 4) {
    auto door = DoorTemplate(res);
    SceneObject* object = door ? door->Instantiate() : nullptr;
    EXPECT_TRUE(object) << res;
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    // Road, crack textures and controller are set before the step below, because the door's first
    // frame picks its hit points by road.
    component->teamType = team;
    if (auto* glass = dynamic_cast<GlassDoor*>(component)) glass->brokeTexture = CrackTextures(crackTextures);
    GiveDoorController(*object);
    component->OnDoorBreak.Add([this] { ++breaks; });
    world.Step();
    return component;
  }
  // Looks the part up by its path below the door and reads its own flag, whatever its parents'
  // flags are.
  static bool Shown(DoorBase* door, const char* path) {
    return door->GetTransform().Find(path)->GetSceneObject().ActiveSelf();
  }

  TrackWorld world;
  int breaks = 0;
};

TEST_F(DoorTest, EachCopyTakesTheHitPointsOfItsRoad) {
  struct Case {
    const char* res;
    // Only the password door differs between the roads, so it is the row that catches a door
    // reading the other road's value. The hit on the player's copy also shows that the copies
    // share no hit points: 150 becomes 120 while the rival's wall stays at 150.
    float player, npc;
  } cases[] = {{"WoodDoor", 100, 100}, {"BrickWall", 150, 150}, {"PasswordDoor", 100, 200}};
  for (const Case& c : cases) {
    DoorBase* mine = Place<DoorBase>(c.res, ETeam::Player);
    DoorBase* rivals = Place<DoorBase>(c.res, ETeam::Npc);
    EXPECT_EQ(mine->Hp, c.player) << c.res;
    EXPECT_EQ(mine->FullHp, c.player) << c.res;
    EXPECT_EQ(rivals->Hp, c.npc) << c.res;
    mine->SetSingleHurt(0.1f, 30);
    world.StepSeconds(0.2f);
    EXPECT_EQ(mine->Hp, c.player - 30) << c.res;
    EXPECT_EQ(rivals->Hp, c.npc) << c.res;
  }
}

TEST_F(DoorTest, WoodFireTicksEveryIntervalGrowsAndVanishesAfterTheLastTick) {
  WoodDoor* door = Place<WoodDoor>("WoodDoor");
  auto* fire = door->GetTransform().Find("Effect/Fire")->GetSceneObject().GetComponent<WoodDoorParticle>();
  EXPECT_FALSE(Shown(door, "Effect"));
  door->SetDotHurt(0.5f, 10);
  world.Step(29);
  EXPECT_EQ(door->Hp, 100);
  EXPECT_FALSE(Shown(door, "Effect"));
  world.Step();  // 0.5 s
  EXPECT_EQ(door->Hp, 90);
  EXPECT_TRUE(Shown(door, "Effect"));
  EXPECT_FLOAT_EQ(fire->CurrRot(), 120);  // 10 % of the way from 100 to 300
  world.Step(30 * 8);                     // 4.5 s: nine ticks
  EXPECT_EQ(door->Hp, 10);
  EXPECT_EQ(breaks, 0);
  world.Step(30);  // 5 s: the tenth tick breaks it
  EXPECT_EQ(door->Hp, 0);
  EXPECT_EQ(breaks, 1);
  EXPECT_FLOAT_EQ(fire->CurrRot(), 300);
  // Eleven frames are about 0.18 s and the twelfth completes 0.2 s, so the panel must outlive the
  // breaking tick by exactly this delay.
  world.Step(11);
  EXPECT_TRUE(Shown(door, "Door_Wood_002"));
  world.Step();  // 0.2 s after the last tick
  EXPECT_FALSE(Shown(door, "Door_Wood_002"));
  EXPECT_FALSE(Shown(door, "Effect"));
  world.StepSeconds(2);
  EXPECT_EQ(breaks, 1) << "a broken door's fire ticks no more";
}

// Ten frames last about 0.17 s, room for more than 160 intervals of 0.001 s. Only ten points go,
// because missed intervals are not made up within a frame.
TEST_F(DoorTest, AFireFasterThanTheFrameTicksOncePerFrame) {
  WoodDoor* door = Place<WoodDoor>("WoodDoor");
  door->SetDotHurt(0.001f, 1);
  world.Step(10);
  EXPECT_EQ(door->Hp, 90);
}

TEST_F(DoorTest, ChangingTheFireKeepsItsTimer) {
  WoodDoor* door = Place<WoodDoor>("WoodDoor");
  door->SetDotHurt(0.5f, 10);
  world.Step(15);
  // The change comes halfway through the interval. At frame 30 the tick is due with the new
  // damage, 100 - 4 = 96; a restarted timer would leave 100 and the old damage 90.
  door->ChangeDamage(4);
  world.Step(15);
  EXPECT_EQ(door->Hp, 96);
}

TEST_F(DoorTest, WoodDoorWithTwoFiresFollowsTheDamage) {
  WoodDoor2* door = Place<WoodDoor2>("WoodDoor2");
  EXPECT_FALSE(Shown(door, "Effect/Effects_fire2"));
  EXPECT_FALSE(Shown(door, "Effect/Effects_fire2_1"));
  door->SetDotHurt(0.5f, 10);
  // This door shows its fire as soon as it is set, without a frame in between, whereas WoodDoor
  // keeps its effect hidden until the first tick.
  EXPECT_TRUE(Shown(door, "Effect/Effects_fire2"));
  struct Step {
    float damage;
    bool big;
  } steps[] = {{4, false}, {10, true}, {3.9f, false}, {12, true}};
  // Exactly one flame shows at a time, in both directions of change. The rows put 4 and below on
  // the small flame and 10 and above on the big one, and leave the values between open.
  for (const Step& s : steps) {
    door->ChangeDamage(s.damage);
    EXPECT_EQ(Shown(door, "Effect/Effects_fire2"), s.big) << s.damage;
    EXPECT_EQ(Shown(door, "Effect/Effects_fire2_1"), !s.big) << s.damage;
  }
}

TEST_F(DoorTest, GlassCracksStageByStageAndShattersOnTheLastHit) {
  GlassDoor* door = Place<GlassDoor>("GlassDoor");
  auto textures = door->brokeTexture;
  EXPECT_FALSE(Shown(door, "broke"));
  struct Hit {
    float damage;
    int texture;  // -1: shattered
  } hits[] = {{30, 1}, {30, 2}, {30, 3}, {10, -1}};
  for (const Hit& h : hits) {
    door->SetSingleHurt(0.25f, h.damage);
    world.Step(14);
    // The pointer difference is the index of the hit, so the expected hit points before each
    // landing are 100, 70, 40 and 10. Fourteen frames fall just short of the 0.25 s delay and the
    // fifteenth reaches it.
    EXPECT_EQ(door->Hp, door->FullHp - (&h - hits) * 30) << "the hit has not landed yet";
    world.Step();
    if (h.texture >= 0) {
      EXPECT_EQ(door->CurrentCrack(), textures[h.texture]) << "leaving " << door->Hp;
      EXPECT_TRUE(Shown(door, "HitEffect"));
      EXPECT_TRUE(Shown(door, "Door_Glass_002"));
    }
  }
  EXPECT_EQ(door->Hp, 0);
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(Shown(door, "broke"));
  EXPECT_FALSE(Shown(door, "Door_Glass_002"));
  EXPECT_TRUE(Shown(door, "Effect"));
}

TEST_F(DoorTest, CrackStagesWithThreeTexturesStopAtTheLast) {
  GlassDoor* door = Place<GlassDoor>("GlassDoor", ETeam::Player, 3);
  // With three textures the highest valid index is 2, so even a hit that leaves 5 of 100 must not
  // select beyond it.
  door->SetSingleHurt(0.1f, 95);  // 2.85 stages
  world.StepSeconds(0.2f);
  EXPECT_EQ(door->CurrentCrack(), door->brokeTexture[2]);
}

TEST_F(DoorTest, TheBrickWallShattersItsOwnParts) {
  DoorBase* wall = Place<DoorBase>("BrickWall");
  // One hit equal to the wall's full 150 points shatters it. The parts have other paths than the
  // glass door's, so this covers the wall's own set.
  wall->SetSingleHurt(0.1f, 150);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(Shown(wall, "Door_Brick/Door_Brick_002"));
  EXPECT_TRUE(Shown(wall, "Effect"));
}

TEST_F(DoorTest, TwoHitsScheduledBeforeEitherLandsCrackFromTheSameHitPoints) {
  GlassDoor* glass = Place<GlassDoor>("GlassDoor");
  glass->SetSingleHurt(0.5f, 60);
  glass->SetSingleHurt(0.5f, 60);  // both see 100: each leaves 40 as far as it knows
  // The points are taken on landing, 100 to 40 and then to 0, so the break is raised once. The
  // look is settled when a hit is struck: both expected 40, so the pane shows the crack for 40 and
  // does not shatter.
  world.StepSeconds(0.5f);
  EXPECT_EQ(glass->Hp, 0);
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(glass->CurrentCrack(), glass->brokeTexture[2]);
  EXPECT_TRUE(Shown(glass, "Door_Glass_002")) << "no hit saw the door reach 0 when it was struck";

  IronDoor* iron = Place<IronDoor>("SecurityDoor");
  iron->SetSingleHurt(0.5f, 60);
  iron->SetSingleHurt(0.5f, 60);
  world.StepSeconds(0.5f);
  EXPECT_EQ(iron->Hp, 0);
  EXPECT_EQ(breaks, 2);
  // The same rule holds for opening: neither hit expected to reach 0, so the door is broken yet
  // its animation stays closed.
  EXPECT_EQ(iron->GetComponent<platform::Animator>()->CurrentStateName(), "closed");
}

TEST_F(DoorTest, SecurityAndPasswordDoorsOpenWhenTheBreakingHitLands) {
  for (const char* res : {"SecurityDoor", "PasswordDoor"}) {
    // The player's road matters here: the password door has 100 points on it but 200 on the
    // rival's, where this hit would not break it.
    DoorBase* door = Place<DoorBase>(res, ETeam::Player);
    auto* animator = door->GetComponent<platform::Animator>();
    door->SetSingleHurt(0.5f, 100);
    world.Step(29);
    EXPECT_EQ(animator->CurrentStateName(), "closed") << res;
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "open") << res;
    EXPECT_EQ(door->Hp, 0) << res;
  }
  EXPECT_EQ(breaks, 2);
}

TEST_F(DoorTest, ForcedOpeningOfIntactDamagedAndBrokenDoors) {
  // Intact: gone at once, hit points kept, nobody told of a break.
  GlassDoor* intact = Place<GlassDoor>("GlassDoor");
  intact->ForceOpenDoor();
  world.Step();
  EXPECT_FALSE(Shown(intact, "Door_Glass_002"));
  EXPECT_TRUE(Shown(intact, "Effect"));
  EXPECT_EQ(intact->Hp, 100);

  // Damaged with a hit on the way: the pending hit and its crack are cancelled.
  GlassDoor* damaged = Place<GlassDoor>("GlassDoor");
  damaged->SetSingleHurt(0.1f, 30);
  world.StepSeconds(0.2f);
  // The first hit has landed and left 70. Had the second survived the forced opening, the door
  // would end at 40.
  damaged->SetSingleHurt(0.5f, 30);
  damaged->ForceOpenDoor();
  world.StepSeconds(1);
  EXPECT_EQ(damaged->Hp, 70);
  EXPECT_FALSE(Shown(damaged, "Door_Glass_002"));

  IronDoor* iron = Place<IronDoor>("SecurityDoor");
  iron->ForceOpenDoor();
  world.Step();
  EXPECT_EQ(iron->GetComponent<platform::Animator>()->CurrentStateName(), "open");

  // A burning door opened by force keeps burning and still breaks.
  WoodDoor2* burning = Place<WoodDoor2>("WoodDoor2");
  burning->SetDotHurt(0.5f, 50);
  burning->ForceOpenDoor();
  world.Step();
  EXPECT_FALSE(Shown(burning, "Door_Wood_002"));
  // Two ticks of 50 fall within this second and empty the door. A count of 1 also proves that the
  // three doors forced open before it raised no break.
  world.StepSeconds(1);
  EXPECT_EQ(burning->Hp, 0);
  EXPECT_EQ(breaks, 1);

  // Broken: nothing more happens.
  IronDoor* broken = Place<IronDoor>("PasswordDoor");
  broken->SetSingleHurt(0.1f, 100);
  world.StepSeconds(0.2f);
  auto* animator = broken->GetComponent<platform::Animator>();
  // The break has already opened this door. Putting the animation back to closed makes any effect
  // of the forced opening visible.
  animator->Play("closed");
  broken->ForceOpenDoor();
  world.Step();
  EXPECT_EQ(animator->CurrentStateName(), "closed");
  EXPECT_EQ(breaks, 2);

  // The wood door has no forced opening.
  WoodDoor* wood = Place<WoodDoor>("WoodDoor");
  wood->ForceOpenDoor();
  world.Step();
  EXPECT_TRUE(Shown(wood, "Door_Wood_002"));
}

TEST_F(DoorTest, AHitOnABrokenDoorRaisesTheBreakAgain) {
  DoorBase* door = Place<DoorBase>("SecurityDoor");
  door->SetSingleHurt(0.1f, 100);
  // The first hit empties the door at 0.1 s. The second still lands at 0.2 s, leaves the points at
  // 0 and raises the event again, so listeners must cope with more than one call per door. A fire
  // differs: its ticks end with the break.
  door->SetSingleHurt(0.2f, 100);
  world.StepSeconds(0.3f);
  EXPECT_EQ(door->Hp, 0);
  EXPECT_EQ(breaks, 2);
}

}  // namespace
}  // namespace tracktest
