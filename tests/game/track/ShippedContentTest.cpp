// The shipped templates carry what the track and the roles look for: each door of the door table
// is built from its template as the road manager builds it, of the kind its type needs, with a
// lane-wide front, its cracks, fire or opening working; the road's finish line ends a run; the
// player's and the rivals' models carry every mount, flame and state without a complaint; both
// roles run at the road speeds the level balance is worked out with.
#include <gtest/gtest.h>

#include <optional>

#include "game/config/TuningDefaults.h"
#include "game/roles/LevelPlayerRoleV2.h"
#include "game/track/GlassDoor.h"
#include "game/track/IronDoor.h"
#include "game/track/WoodDoor.h"
#include "game/track/WoodDoorParticle.h"
#include "platform/assets/ResourceStore.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/game/track/TrackFixtures.h"

namespace tracktest {
namespace {

using platform::SceneObject;

// Runs the shipped config tables and templates through real components in a headless world, so
// that a wrong table row, template or scene value fails here. Door takes a row of the door table
// to its template, and Build loads and instantiates that template. The tests then apply damage,
// open doors or start a level, step the world's clock and read the parts that should have changed.
// The finish line and the movers' speeds need no clock and are read as the data gives them.
class ShippedContentTest : public ::testing::Test {
 protected:
  // The world member is constructed before this body runs, so the component types are registered
  // before a test builds a template. EXPECT is used because ASSERT cannot leave a constructor.
  ShippedContentTest() { EXPECT_TRUE(flowtest::LoadShippedTables()); }

  // Returns null after recording the failure, since ASSERT cannot be used in a function that
  // returns a value. Callers check the pointer themselves.
  SceneObject* Build(const std::string& path) {
    auto blueprint = platform::ResourceStore::Current().Load<platform::Template>(path);
    EXPECT_TRUE(blueprint) << path;
    return blueprint ? blueprint->Instantiate() : nullptr;
  }
  // The team is set between instantiating and the first step, so whatever the door does in that
  // step already sees its side. The template must have its DoorBase on the root object.
  DoorBase* Door(EDoorType type, ETeam team = ETeam::Player) {
    auto cfg = GameConfig::Get<DoorConfigDataMgr>()->GetConfig(type);
    SceneObject* object = Build("Doors/" + cfg->Res);
    if (!object) return nullptr;
    DoorBase* door = object->GetComponent<DoorBase>();
    door->teamType = team;
    world.Step();
    return door;
  }
  // The path is relative to the root's transform. ActiveInHierarchy also counts switched-off
  // parents, and a part that does not exist reads as not shown.
  static bool Shown(const platform::Component& root, const std::string& path) {
    platform::Transform* part = root.GetTransform().Find(path);
    return part && part->GetSceneObject().ActiveInHierarchy();
  }

  TrackWorld world;
};

TEST_F(ShippedContentTest, EveryDoorOfTheTableIsItsKindWithALaneWideFront) {
  // The ids are cast straight to EDoorType, so the enum values and the table rows must both cover
  // 1 to 5.
  for (int id = 1; id <= 5; ++id) {
    const auto type = static_cast<EDoorType>(id);
    SCOPED_TRACE(id);
    DoorBase* door = Door(type);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->doorType, type);
    // Door builds for the player unless told otherwise, so the health must match the row's Hp and
    // not the separate value kept for the rival.
    EXPECT_EQ(door->Hp, GameConfig::Get<DoorConfigDataMgr>()->GetConfig(type)->Hp);
    EXPECT_TRUE(door->GetSceneObject().CompareTag("DoorFront"));
    auto* front = door->GetComponent<platform::BoxCollider>();
    ASSERT_TRUE(front);
    EXPECT_TRUE(front->isTrigger);
    EXPECT_GE(front->size.x, 4.0f) << "the front spans the whole road";
  }
  // The doorType field alone does not prove which class was built, so the casts check it. They
  // accept subclasses too, so a door derived from IronDoor passes for the password door.
  EXPECT_TRUE(dynamic_cast<WoodDoor*>(Door(EDoorType::Wood_Door)));
  EXPECT_TRUE(dynamic_cast<IronDoor*>(Door(EDoorType::Password_Door)));
  // Checked last so that the log covers the doors of the loop and the two built for the casts.
  EXPECT_FALSE(world.Log().Contains(platform::LogLevel::Error, "door")) << "no part is missing";
}

TEST_F(ShippedContentTest, TheWoodFireGrowsWithTheDamage) {
  DoorBase* wood = Door(EDoorType::Wood_Door);
  wood->SetDotHurt(0.1f, 50);
  world.StepSeconds(0.15f);
  ASSERT_TRUE(Shown(*wood, "Effect"));
  auto fires = wood->GetSceneObject().GetComponentsInChildren<WoodDoorParticle>();
  // Without this an empty list would skip the loop and pass with nothing checked.
  ASSERT_GE(fires.size(), 1u);
  // The 50 damage must bring each fire halfway: one with startRot 100 and endRot 300 has to read
  // 200. The factor 0.5 belongs to that damage, so change the two together.
  for (WoodDoorParticle* fire : fires)
    EXPECT_FLOAT_EQ(fire->CurrRot(), fire->startRot + (fire->endRot - fire->startRot) * 0.5f);
}

TEST_F(ShippedContentTest, GlassAndBrickCrackThroughFourStagesAndShatter) {
  for (EDoorType type : {EDoorType::Glass_Door, EDoorType::Brick_Wall}) {
    // The cast covers both types, so the brick wall's component must be a GlassDoor or derive from
    // it.
    auto* door = dynamic_cast<GlassDoor*>(Door(type));
    ASSERT_TRUE(door);
    ASSERT_EQ(door->brokeTexture.size(), 4u);
    // The hit is a share of FullHp, so the check holds for doors of different health: 30 of 100,
    // or 45 of 150. It must select index 1, the second of the four pictures.
    door->SetSingleHurt(0.1f, door->FullHp * 0.3f);
    world.StepSeconds(0.15f);
    EXPECT_EQ(door->CurrentCrack(), door->brokeTexture[1]);
    // About 70% of the health is left, so a hit of the full amount is more than enough to break
    // the door.
    door->SetSingleHurt(0.1f, door->FullHp);
    world.StepSeconds(0.15f);
    EXPECT_TRUE(Shown(*door, "Effect")) << "the shatter";
    EXPECT_FALSE(Shown(*door, "broke"));
  }
}

TEST_F(ShippedContentTest, TheSecurityDoorSwingsOpen) {
  DoorBase* door = Door(EDoorType::Security_Door);
  platform::Transform* leaf = door->GetTransform().Find("Leaf");
  ASSERT_TRUE(leaf);
  // Read before opening, because the turn is measured from the template's own shut pose and not
  // from zero.
  const float shut = leaf->LocalEulerAngles().y;
  door->ForceOpenDoor();
  world.StepSeconds(1.2f);
  EXPECT_GT(std::abs(leaf->LocalEulerAngles().y - shut), 60) << "the leaf turned";
}

TEST_F(ShippedContentTest, TheFinishLineEndsTheRun) {
  SceneObject* end = Build("Track/RoadEnd");
  ASSERT_TRUE(end);
  platform::Transform* line = end->GetTransform().Find("FinishLine");
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->GetSceneObject().CompareTag("EndPoint"));
  auto* trigger = line->GetSceneObject().GetComponent<platform::BoxCollider>();
  ASSERT_TRUE(trigger);
  EXPECT_TRUE(trigger->isTrigger);
  EXPECT_GE(trigger->size.x, 4.0f);
}

TEST_F(ShippedContentTest, TheRolesModelsCarryEveryMountAndTheirStates) {
  // LevelModel is a singleton that outlives a test, so its level data is set up here before the
  // player is built.
  LevelModel::Instance().LevelDataInit();
  SceneObject* player = Build("Roles/Player");
  ASSERT_TRUE(player);
  auto* role = player->GetComponent<LevelPlayerRoleV2>();
  ASSERT_TRUE(role);
  ASSERT_TRUE(role->Query());
  // ActiveSelf reads the object's own switch, so a hidden parent could not make this pass.
  EXPECT_FALSE(role->Query()->ActiveSelf());
  EXPECT_TRUE(player->GetTransform().Find("Sign"));
  for (const char* rival : {"Roles/Rival1", "Roles/Rival2", "Roles/Rival3"}) {
    SceneObject* model = Build(rival);
    ASSERT_TRUE(model) << rival;
    // The test adds the animator to the bare rival models itself. The log check after the loop
    // then judges them together with the player's model.
    model->AddComponent<RoleAnimator>();
  }
  EXPECT_FALSE(world.Log().Contains(platform::LogLevel::Error, "role model")) << "every mount and flame is there";
  world.Step();
  role->ResetLevel();
  role->StartLevel();
  // Walks the tool table, so a new row is covered without touching this test. A state the player's
  // controller lacks is reported by its name.
  for (const auto& tool : GameConfig::Get<WeaponConfigDataMgr>()->GetAllConfig())
    for (const std::string* state : {&tool->Idle, &tool->Walk, &tool->Doubt, &tool->Attack})
      EXPECT_TRUE(role->roleAnimator->Controller()->HasState(*state)) << *state;
}

// The rival's mover is set in the level scene itself, the player's in its model description.
TEST_F(ShippedContentTest, BothRolesRunAtTheSpeedsTheBalanceIsWorkedOutWith) {
  LevelModel::Instance().LevelDataInit();
  SceneObject* player = Build("Roles/Player");
  ASSERT_TRUE(player);
  ASSERT_TRUE(player->GetComponent<PlayerMovePart>());
  EXPECT_EQ(player->GetComponent<PlayerMovePart>()->MoveSpeed, TuningDefaults::PlayerMoveSpeed);

  const auto scene = nlohmann::json::parse(flowtest::ReadRepoBytes("data/Scenes/Main.json"));
  // Stays empty when no mover is found, which keeps that case apart from a mover without a
  // MoveSpeed, read as 0.
  std::optional<float> npcSpeed;
  for (const auto& object : scene.at("objects"))
    if (object.value("name", "") == "Npc" && object.contains("components"))
      for (const auto& component : object.at("components"))
        if (component.value("type", "") == "PlayerMovePart") npcSpeed = component.value("MoveSpeed", 0.0f);
  ASSERT_TRUE(npcSpeed) << "the level scene's rival has a mover";
  EXPECT_EQ(*npcSpeed, TuningDefaults::NpcMoveSpeed);
}

}  // namespace
}  // namespace tracktest
