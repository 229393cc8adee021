// Fixtures of the track and role suites: config tables set up in code, the five door templates
// as small JSON trees (the children and components the door kinds look up), and a world with
// every component registered.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkComponents.h"
#include "game/GameComponents.h"
#include "game/config/DamageConfigDataMgr.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Template.h"
#include "platform/render/Texture.h"
#include "tests/support/World.h"

namespace tracktest {

struct DoorRow {
  EDoorType type;
  const char* res;
  float openWait;
  int hp;
  int npcHp;
};
struct DamageRow {
  EDoorType type;
  EDamageType damageType;
  float interval;
  float damage;
  std::vector<float> damages;
};

// The shipped tables' shape, with round numbers a test can count on.
inline std::vector<DoorRow> DefaultDoors() {
  return {{EDoorType::Wood_Door, "WoodDoor", 0.5f, 100, 100},
          {EDoorType::Glass_Door, "GlassDoor", 0.5f, 100, 100},
          {EDoorType::Brick_Wall, "BrickWall", 0.5f, 150, 150},
          {EDoorType::Security_Door, "SecurityDoor", 0.8f, 100, 100},
          {EDoorType::Password_Door, "PasswordDoor", 0.8f, 100, 200}};
}
inline std::vector<DamageRow> DefaultDamages() {
  return {{EDoorType::Wood_Door, EDamageType::FireDot, 0.5f, 10, {10, 4}},
          {EDoorType::Glass_Door, EDamageType::SingleBySpeed, 0.6f, 25, {}},
          {EDoorType::Brick_Wall, EDamageType::SignleByStrength, 0.8f, 50, {}},
          {EDoorType::Security_Door, EDamageType::WaitForResult, 0.5f, 100, {}},
          {EDoorType::Password_Door, EDamageType::WaitForResult, 0.6f, 100, {}}};
}

// GameConfig with the given doors, damage rules and levels, and the six tools of the game.
inline void InstallConfig(const std::vector<DoorRow>& doors = DefaultDoors(),
                          const std::vector<DamageRow>& damages = DefaultDamages(),
                          const std::vector<std::vector<int>>& levels = {{1, 2, 3}}) {
  GameConfig::Init();
  for (const DoorRow& d : doors)
    GameConfig::Get<DoorConfigDataMgr>()->AddConfig(
        std::make_shared<const DoorConfigData>(d.type, d.res, d.hp, d.npcHp, d.openWait));
  for (const DamageRow& d : damages)
    GameConfig::Get<DamageConfigDataMgr>()->AddConfig(
        std::make_shared<const DamageConfigData>(d.type, d.damageType, d.interval, d.damage, d.damages));
  const char* tools[] = {"flamethrower", "axe", "hammer", "lockpick", "tablet"};
  for (int id = 1; id <= 5; ++id) {
    std::string t = tools[id - 1];
    GameConfig::Get<WeaponConfigDataMgr>()->AddConfig(std::make_shared<const WeaponConfigData>(
        id, t, t, static_cast<EDoorType>(id), 6, t + "_idle", t + "_walk", t + "_doubt", t + "_attack"));
  }
  GameConfig::Get<WeaponConfigDataMgr>()->AddConfig(std::make_shared<const WeaponConfigData>(
      6, "Diamond", "diamond", EDoorType{}, 0, "idle", "walk", "doubt", "win"));
  for (size_t i = 0; i < levels.size(); ++i)
    GameConfig::Get<LevelConfigDataMgr>()->AddConfig(
        std::make_shared<const LevelConfigData>(static_cast<int>(i) + 1, false, levels[i]));
}

inline std::shared_ptr<platform::Template> ParseTemplate(const std::string& source, const std::string& json) {
  return platform::Template::Parse(std::vector<uint8_t>(json.begin(), json.end()), source);
}

// A door root: its class, the lane-wide front trigger and the tag the roles test.
inline std::string DoorRoot(const std::string& name, const std::string& cls, const std::string& type,
                            const std::string& extraComponents, const std::string& children) {
  return R"({"name": ")" + name + R"(", "tag": "DoorFront", "components": [{"type": ")" + cls + R"(", "doorType": ")" +
         type + R"("}, {"type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [8, 3, 0.4]})" +
         extraComponents + R"(], "children": [)" + children + "]}";
}

inline std::string FireChild(const std::string& name) {
  return R"({"name": ")" + name +
         R"(", "components": [{"type": "ParticleSystem"}, {"type": "WoodDoorParticle", "startRot": 100, "endRot": 300, "startScale": [2, 2.6, 0.5], "endScale": [7, 9, 1]}]})";
}

inline std::string CrackChildren(const std::string& doorPart) {
  return R"({"name": "broke", "components": [{"type": "MeshFilter", "mesh": "Quad"}, {"type": "MeshRenderer", "material": {"color": [1, 1, 1]}}]},
            {"name": "Effect"}, {"name": "HitEffect"}, )" +
         doorPart;
}

inline std::shared_ptr<platform::Template> DoorTemplate(const std::string& res) {
  if (res == "WoodDoor")
    return ParseTemplate(
        "Doors/WoodDoor.json",
        DoorRoot("WoodDoor", "WoodDoor", "Wood_Door", "",
                 R"({"name": "Door_Wood_002"}, {"name": "Effect", "children": [)" + FireChild("Fire") + "]}"));
  if (res == "WoodDoor2")
    return ParseTemplate(
        "Doors/WoodDoor2.json",
        DoorRoot(
            "WoodDoor2", "WoodDoor2", "Wood_Door", "",
            R"({"name": "Door_Wood_002"}, {"name": "Effect", "children": [{"name": "Effects_fire2"}, {"name": "Effects_fire2_1"}]})"));
  if (res == "GlassDoor")
    return ParseTemplate("Doors/GlassDoor.json", DoorRoot("GlassDoor", "GlassDoor", "Glass_Door", "",
                                                          CrackChildren(R"({"name": "Door_Glass_002"})")));
  if (res == "BrickWall")
    return ParseTemplate(
        "Doors/BrickWall.json",
        DoorRoot("BrickWall", "BrickDoor", "Brick_Wall", "",
                 CrackChildren(R"({"name": "Door_Brick", "children": [{"name": "Door_Brick_002"}]})")));
  const std::string animator = R"(, {"type": "Animator"})";
  if (res == "SecurityDoor")
    return ParseTemplate("Doors/SecurityDoor.json",
                         DoorRoot("SecurityDoor", "IronDoor", "Security_Door", animator, R"({"name": "Leaf"})"));
  if (res == "PasswordDoor")
    return ParseTemplate("Doors/PasswordDoor.json",
                         DoorRoot("PasswordDoor", "PasswordDoor", "Password_Door", animator, R"({"name": "Leaf"})"));
  return nullptr;
}

// A road: start piece, main and end sections with their strips, the finish line with the lane-wide
// end-point trigger.
inline std::string RoadJson(const std::string& name, float x) {
  const std::string strips = R"({"name": "Cube"}, {"name": "Left"}, {"name": "Right"})";
  return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) +
         R"(, 0, 0]}, "components": [{"type": "LevelRoad"}], "children": [
           {"name": "Start", "components": [{"type": "RoadStart"}]},
           {"name": "Main", "components": [{"type": "RoadMain"}], "children": [)" +
         strips + R"(]},
           {"name": "End", "components": [{"type": "RoadEnd"}], "children": [)" +
         strips + R"(,
             {"name": "FinishLine", "tag": "EndPoint", "transform": {"scale": [1, 1, 0.5]},
              "components": [{"type": "BoxCollider", "isTrigger": true, "size": [8, 3, 1]}]}]}]})";
}

// The track root as the level scene carries it: both roads, the door parents, the end platform.
inline std::string TrackJson() {
  return R"({"name": "Track", "components": [{"type": "LevelRoadMgr"}], "children": [)" + RoadJson("PlayerRoad", 0) +
         ", " + RoadJson("NpcRoad", -8) + R"(,
    {"name": "PlayerDoors"}, {"name": "NpcDoors", "transform": {"position": [-8, 0, 0]}},
    {"name": "EndPlatform", "transform": {"position": [-4, 0, 0]}, "children": [
      {"name": "EndCube", "transform": {"scale": [20, 1, 10]}},
      {"name": "EndPos", "transform": {"position": [0, 0.5, 0], "rotation": [0, 180, 0]}},
      {"name": "Diamond"}]}]})";
}

// Crack textures told apart by their width.
inline std::vector<std::shared_ptr<platform::Texture>> CrackTextures(int count) {
  std::vector<std::shared_ptr<platform::Texture>> textures;
  for (int i = 0; i < count; ++i)
    textures.push_back(platform::Texture::FromPixels(i + 1, 1, std::vector<uint8_t>((i + 1) * 4, 255)));
  return textures;
}

// A controller with states of these names, each a one-second looping clip that moves nothing,
// the first the default.
inline std::shared_ptr<platform::AnimatorController> Controller(const std::vector<std::string>& names) {
  auto still =
      std::make_shared<const platform::AnimationClip>("still", 1.0f, true, std::vector<platform::AnimationTrack>{});
  std::vector<platform::AnimatorState> states;
  for (const std::string& name : names) states.push_back({name, "", still, 1});
  return std::make_shared<platform::AnimatorController>(std::move(states), 0);
}

// The doors' animators get the closed and open states (a door template names its controller asset).
inline void GiveDoorController(platform::SceneObject& door) {
  if (auto* animator = door.GetComponent<platform::Animator>()) animator->SetController(Controller({"closed", "open"}));
}

// A headless world whose files may name every component of the game.
class TrackWorld : public testsupport::World {
 public:
  TrackWorld() {
    qlFW::RegisterFrameworkComponents();
    RegisterGameComponents();
  }
};

}  // namespace tracktest
