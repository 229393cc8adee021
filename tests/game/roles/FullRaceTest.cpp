// Whole races on a three-door level through the frame loop: the track built from the level,
// both roles, the flow and level controllers, and the player's operations sent as their named
// events. A quick player beats the rival; a player who never picks a tool loses to it.
#include <gtest/gtest.h>

#include "framework/res/TemplateHolder.h"
#include "game/flow/GameMain.h"
#include "game/flow/GamePlay.h"
#include "game/track/LevelRoadMgr.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/game/roles/RacePilot.h"
#include "tests/game/roles/RoleFixtures.h"

namespace rolestest {
namespace {

using platform::SceneObject;
using platform::Vector3;

class FullRaceTest : public ::testing::Test {
 protected:
  FullRaceTest() {
    flowtest::ForgetRunState();
    flowtest::StartServices();
    InstallConfig(DefaultDoors(), DefaultDamages(), {{1, 2, 4}});  // fire, speed, lock
    LevelModel::Instance().Dispose();
    SceneObject* shelf = SceneObject::Create("TemplateHolder");
    shelf->SetActive(false);
    auto* holder = shelf->AddComponent<qlFW::Res::TemplateHolder>();
    for (const char* res : {"WoodDoor", "GlassDoor", "SecurityDoor"}) holder->templateList.push_back(DoorTemplate(res));
    shelf->SetActive(true);
    player = world.Spawn<LevelPlayerRoleV2>(PlayerJson(), "Roles/Player.json");
    npc = world.Spawn<LevelNpcRoleV2>(NpcJson(), "Roles/Npc.json");
    ParseTemplate("Env/Track.json", TrackJson())->Instantiate();
    SceneObject* game = SceneObject::Create("GameMain");
    game->AddComponent<GameMain>();
    gamePlay = game->AddComponent<GamePlay>();
    world.Step();  // the flow's first frame: a new game builds the track
    for (auto& door : LevelRoadMgr::Instance->Doors()) GiveDoorController(*door);
    world.Step();
  }

  // Plays until the winner stands on the platform; false when nobody got there in time.
  bool Race(RacePilot* pilot, float seconds = 90) {
    int arrived = 0;
    platform::Action<> count([&] { ++arrived; });
    qlFW::EventManager::Instance().RegisterEvent(EventDefine::LevelArrivedEndPosEvent, count);
    IGamePhases::Instance()->Play();
    bool done = world.StepUntil(
        [&] {
          if (pilot) pilot->Tick();
          return arrived > 0;
        },
        static_cast<long>(seconds * 60));
    qlFW::EventManager::Instance().RemoveEvent(EventDefine::LevelArrivedEndPosEvent, count);
    return done;
  }
  Vector3 EndPos() const { return LevelRoadMgr::Instance->endPlatformPoint->Position(); }
  std::vector<DoorBase*> Doors(ETeam team) const {
    std::vector<DoorBase*> doors;
    for (auto& door : LevelRoadMgr::Instance->Doors())
      if (DoorBase* d = door->GetComponent<DoorBase>(); d->teamType == team) doors.push_back(d);
    return doors;
  }

  RoleWorld world;
  LevelPlayerRoleV2* player = nullptr;
  LevelNpcRoleV2* npc = nullptr;
  GamePlay* gamePlay = nullptr;
};

TEST_F(FullRaceTest, AQuickPlayerBreaksEveryDoorAndWins) {
  RacePilot pilot;
  ASSERT_TRUE(Race(&pilot));
  EXPECT_EQ(pilot.doorsMet,
            (std::vector<EDoorType>{EDoorType::Wood_Door, EDoorType::Glass_Door, EDoorType::Security_Door}));
  for (DoorBase* door : Doors(ETeam::Player)) EXPECT_EQ(door->Hp, 0) << static_cast<int>(door->doorType);
  EXPECT_EQ(LevelModel::Instance().DoorIndex, 3);
  EXPECT_EQ(LevelRoadMgr::Instance->GetCurrDoorConfig(), nullptr);
  EXPECT_LT(Vector3::Distance(player->GetTransform().Position(), EndPos()), 1e-3);
  EXPECT_EQ(player->CurrState(), EStateName::Win);
  EXPECT_TRUE(player->GetTransform().Find("Model/钻石")->GetSceneObject().ActiveSelf());
  EXPECT_EQ(npc->CurrState(), EStateName::Lose);
  EXPECT_LT(npc->GetTransform().Position().z, EndPos().z - 5);
  // The rival's doors still standing were opened when the winner arrived.
  world.Step();
  DoorBase* lastOfRival = Doors(ETeam::Npc).back();
  EXPECT_GT(lastOfRival->Hp, 0) << "the rival was beaten before its last door";
  EXPECT_EQ(lastOfRival->GetComponent<platform::Animator>()->CurrentStateName(), "open");
}

TEST_F(FullRaceTest, APlayerWhoNeverPicksAToolLosesToTheRival) {
  ASSERT_TRUE(Race(nullptr));
  for (DoorBase* door : Doors(ETeam::Npc)) EXPECT_EQ(door->Hp, 0) << static_cast<int>(door->doorType);
  EXPECT_EQ(npc->DoorIndex(), 3);
  EXPECT_LT(Vector3::Distance(npc->GetTransform().Position(), EndPos()), 1e-3);
  EXPECT_EQ(npc->CurrState(), EStateName::Win);
  EXPECT_EQ(player->CurrState(), EStateName::Lose);
  EXPECT_EQ(player->currDoor->doorType, EDoorType::Wood_Door) << "still at its first door";
  EXPECT_FALSE(player->Query()->ActiveSelf()) << "the loser's question mark goes";
}

}  // namespace
}  // namespace rolestest
