// The road manager through the named events: road lengths and door positions for a level, the
// rebuild for a shorter one, the player's door count, the forced opening at the end, and levels
// whose doors lack a config or a template.
#include <gtest/gtest.h>

#include "framework/res/TemplateHolder.h"
#include "game/model/EventDispatch.h"
#include "game/model/LevelModel.h"
#include "game/track/DoorBase.h"
#include "game/track/GlassDoor.h"
#include "game/track/LevelRoadMgr.h"
#include "platform/anim/Animator.h"
#include "platform/storage/Prefs.h"
#include "tests/game/track/TrackFixtures.h"

namespace tracktest {
namespace {

using platform::SceneObject;
using platform::Transform;

// Build prepares the tables, the saved level index, the door templates and the track, then starts
// the first game; PlayLevel starts another one on the same track. From there the tests raise the
// named events and compare the track's transforms, the manager's door list and the shared
// LevelModel. The manager is not called to build or advance anything: the events alone drive it.
class LevelRoadMgrTest : public ::testing::Test {
 protected:
  // Each inner list is one level, given as door type numbers in road order. Level indices count
  // from 1, so index 2 selects the second list.
  void Build(const std::vector<std::vector<int>>& levels, int levelIndex = 1,
             std::vector<DoorRow> doors = DefaultDoors()) {
    InstallConfig(doors, DefaultDamages(), levels);
    platform::Prefs::SetInt(LevelModel::levelIndexKey, levelIndex);
    // The tables and the saved index must be in place before this call, which prepares the model's
    // data for that level.
    LevelModel::Instance().LevelDataInit();
    SceneObject* shelf = SceneObject::Create("TemplateHolder");
    // The shelf stays inactive until its list is full, so whatever the holder does on activation
    // finds all five templates.
    shelf->SetActive(false);
    auto* holder = shelf->AddComponent<qlFW::Res::TemplateHolder>();
    for (const char* res : {"WoodDoor", "GlassDoor", "BrickWall", "SecurityDoor", "PasswordDoor"})
      holder->templateList.push_back(DoorTemplate(res));
    shelf->SetActive(true);
    track = ParseTemplate("Env/Track.json", TrackJson())->Instantiate();
    ASSERT_TRUE(track);
    manager = track->GetComponent<LevelRoadMgr>();
    NewGame();
  }
  void PlayLevel(int levelIndex) {
    platform::Prefs::SetInt(LevelModel::levelIndexKey, levelIndex);
    LevelModel::Instance().LevelDataInit();
    NewGame();
  }
  void NewGame() {
    EventDispatch::LevelNewGame();
    // A new game replaces the doors, so their controllers have to be given again each time, after
    // the event and before the doors' first frame.
    for (auto& door : manager->Doors()) GiveDoorController(*door);
    world.Step();
  }
  Transform& Part(const char* path) const { return *track->GetTransform().Find(path); }
  // Positions come in child order and one per child, so a comparison also checks the order of the
  // doors and catches leftovers.
  std::vector<float> DoorZ(const char* parent) const {
    std::vector<float> z;
    Transform& doors = Part(parent);
    for (size_t i = 0; i < doors.ChildCount(); ++i) z.push_back(doors.GetChild(i)->LocalPosition().z);
    return z;
  }

  TrackWorld world;
  SceneObject* track = nullptr;
  LevelRoadMgr* manager = nullptr;
};

TEST_F(LevelRoadMgrTest, ThreeDoorsStretchTheRoadsToTheLastDoor) {
  Build({{1, 2, 3}});
  for (const char* road : {"PlayerRoad", "NpcRoad"}) {
    SCOPED_TRACE(road);
    Transform& r = Part(road);
    // The layout follows from the doors: the first stands at 25 and the others 30 apart, which
    // gives 85 for three. The main section runs from 0 to the last door, so its centre is 42.5,
    // and the 12 long end section is centred at 85 + 6 = 91. The platform follows 5 beyond the
    // road's end at 97.
    EXPECT_FLOAT_EQ(r.Find("Start")->LocalScale().z, 16);
    EXPECT_FLOAT_EQ(r.Find("Start")->LocalPosition().z, -8);    // -16 .. 0
    EXPECT_FLOAT_EQ(r.Find("Main")->LocalPosition().z, 42.5f);  // 0 .. 85
    for (const char* strip : {"Main/Cube", "Main/Left", "Main/Right"})
      EXPECT_FLOAT_EQ(r.Find(strip)->LocalScale().z, 85) << strip;
    EXPECT_FLOAT_EQ(r.Find("End")->LocalPosition().z, 91);  // 85 .. 97
    EXPECT_FLOAT_EQ(r.Find("End/Cube")->LocalScale().z, 12);
    Transform* line = r.Find("End/FinishLine");
    // The line's position is relative to the end section, hence the added 91; half its depth leads
    // from its centre to its far edge.
    EXPECT_FLOAT_EQ(91 + line->LocalPosition().z + line->LocalScale().z / 2, 97) << "the line's far edge ends the road";
  }
  EXPECT_EQ(DoorZ("PlayerDoors"), (std::vector<float>{25, 55, 85}));
  EXPECT_EQ(DoorZ("NpcDoors"), (std::vector<float>{25, 55, 85}));
  EXPECT_FLOAT_EQ(Part("EndPlatform").LocalPosition().z, 97 + 5);
  EXPECT_FLOAT_EQ(Part("EndPlatform").LocalPosition().x, -4) << "x and y are kept";
  EXPECT_EQ(manager->endPlatformPoint.Get(), &Part("EndPlatform/EndPos"));

  // The two copies of each door, in creation order, on their own roads.
  ASSERT_EQ(manager->Doors().size(), 6u);
  const ETeam teams[] = {ETeam::Player, ETeam::Npc};
  const EDoorType types[] = {EDoorType::Wood_Door, EDoorType::Glass_Door, EDoorType::Brick_Wall};
  // Doors are created in pairs, the player's copy first. Index 3, for example, is the rival's (3 %
  // 2 = 1) glass door (3 / 2 = 1).
  for (size_t i = 0; i < 6; ++i) {
    DoorBase* door = manager->Doors()[i]->GetComponent<DoorBase>();
    EXPECT_EQ(door->teamType, teams[i % 2]);
    EXPECT_EQ(door->doorType, types[i / 2]);
  }
  EXPECT_EQ(LevelModel::Instance().CurrDoorCfg->Id, EDoorType::Wood_Door);
  EXPECT_EQ(LevelModel::Instance().DoorIndex, 0);
}

TEST_F(LevelRoadMgrTest, ASingleDoorStandsAtTheEndOfTheMainSection) {
  Build({{4}});
  EXPECT_EQ(DoorZ("PlayerDoors"), (std::vector<float>{25}));
  EXPECT_FLOAT_EQ(Part("PlayerRoad/Main/Cube").LocalScale().z, 25);
  // The same layout with one door: the main section is 25 long and the end section's centre lies
  // at 25 + 6 = 31.
  EXPECT_FLOAT_EQ(Part("PlayerRoad/End").LocalPosition().z, 31);
}

TEST_F(LevelRoadMgrTest, AShorterLevelPullsThePlatformNearerAndLeavesNoOldDoor) {
  Build({{1, 2, 3}, {5}});
  PlayLevel(2);
  EXPECT_EQ(DoorZ("PlayerDoors"), (std::vector<float>{25}));
  EXPECT_EQ(DoorZ("NpcDoors"), (std::vector<float>{25}));
  EXPECT_EQ(Part("PlayerDoors").GetChild(0)->GetSceneObject().GetComponent<DoorBase>()->doorType,
            EDoorType::Password_Door);
  // The road now ends at 25 + 12 = 37. Anything kept from the first level would show here as 97 +
  // 5.
  EXPECT_FLOAT_EQ(Part("EndPlatform").LocalPosition().z, 37 + 5);
  EXPECT_EQ(manager->Doors().size(), 2u);
  EXPECT_EQ(LevelModel::Instance().CurrDoorCfg->Id, EDoorType::Password_Door);
}

TEST_F(LevelRoadMgrTest, BreakingDoorsAdvancesThePlayersDoorAndKeepsTheLast) {
  Build({{1, 2}});
  LevelModel& model = LevelModel::Instance();
  // A weapon is chosen beforehand so that the test can see the break clear it.
  model.SetCurrWeaponCfg(GameConfig::Get<WeaponConfigDataMgr>()->GetConfig(EDoorType::Wood_Door));
  EventDispatch::LevelBreakDoor();
  EXPECT_EQ(model.CurrDoorCfg->Id, EDoorType::Glass_Door);
  EXPECT_EQ(model.DoorIndex, 1);
  EXPECT_EQ(model.CurrWeaponCfg(), nullptr);
  EXPECT_EQ(manager->GetCurrDoorConfig()->Id, EDoorType::Glass_Door);
  EventDispatch::LevelBreakDoor();
  EXPECT_EQ(model.CurrDoorCfg->Id, EDoorType::Glass_Door) << "past the last door the last one stays";
  EXPECT_EQ(model.DoorIndex, 2);
  // The index goes on to 2, one past the last of two doors. There the manager returns no config
  // while the model keeps the glass door's, so the two must not be treated as interchangeable
  // after the last break.
  EXPECT_EQ(manager->CurrDoorIndex(), 2);
  EXPECT_EQ(manager->GetCurrDoorConfig(), nullptr);
  PlayLevel(1);
  EXPECT_EQ(manager->CurrDoorIndex(), 0);
  EXPECT_EQ(model.CurrDoorCfg->Id, EDoorType::Wood_Door);
}

TEST_F(LevelRoadMgrTest, ArrivingOnThePlatformOpensTheDoorsLeftWithoutABreak) {
  Build({{2, 4}});
  int breaks = 0;
  // The counters are attached after Build because each new game creates new doors, and listeners
  // on the old ones would not carry over.
  for (auto& door : manager->Doors()) door->GetComponent<DoorBase>()->OnDoorBreak.Add([&] { ++breaks; });
  EXPECT_TRUE(Part("EndPlatform/Diamond").GetSceneObject().ActiveSelf());
  EventDispatch::LevelArrivedEndPos();
  world.Step();
  EXPECT_FALSE(Part("EndPlatform/Diamond").GetSceneObject().ActiveSelf());
  for (auto& door : manager->Doors()) {
    // A forced opening shows differently by kind: the glass door loses its pane, while the
    // security door plays its open state.
    if (auto* glass = door->GetComponent<GlassDoor>())
      EXPECT_FALSE(glass->GetTransform().Find("Door_Glass_002")->GetSceneObject().ActiveSelf());
    else
      EXPECT_EQ(door->GetComponent<platform::Animator>()->CurrentStateName(), "open");
  }
  EXPECT_EQ(breaks, 0);
  PlayLevel(1);
  EXPECT_TRUE(Part("EndPlatform/Diamond").GetSceneObject().ActiveSelf()) << "a new game shows it again";
}

TEST_F(LevelRoadMgrTest, ADoorWithoutConfigOrTemplateIsLoggedAndLeftOut) {
  std::vector<DoorRow> doors = DefaultDoors();
  doors[2].res = "NoSuchDoor";  // the brick wall's template is missing
  // The log counts doors from 1 within the level, so type 9 is door 2 and the wall is door 3.
  Build({{1, 9, 3, 2}}, 1, doors);
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "level 1, door 2 (type 9): no door config"));
  EXPECT_TRUE(
      world.Log().Contains(platform::LogLevel::Error, "level 1, door 3 (type 3): no door template 'NoSuchDoor'"));
  // The doors that are built close up: the glass door, fourth in the list, takes the second place
  // at 55 instead of 115.
  EXPECT_EQ(DoorZ("PlayerDoors"), (std::vector<float>{25, 55}));
  EXPECT_EQ(DoorZ("NpcDoors"), (std::vector<float>{25, 55}));
  EXPECT_FLOAT_EQ(Part("PlayerRoad/Main/Cube").LocalScale().z, 55) << "the road ends at the last door built";
  // The doors left out do not count for progress either: one break leads from the wood door
  // straight to the glass door.
  EventDispatch::LevelBreakDoor();
  EXPECT_EQ(LevelModel::Instance().CurrDoorCfg->Id, EDoorType::Glass_Door);
}

}  // namespace
}  // namespace tracktest
