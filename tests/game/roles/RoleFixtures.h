// Fixtures of the role suites: character models with every tool mount, flame and animation
// state the roles name, the player's and the rival's templates, doors placed in front of a
// role, and the tuning component.
#pragma once
#include <string>
#include <vector>

#include "game/model/LevelModel.h"
#include "game/model/SimpleConfig.h"
#include "game/roles/LevelNpcRoleV2.h"
#include "game/roles/LevelPlayerRoleV2.h"
#include "game/track/GlassDoor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "tests/game/track/TrackFixtures.h"

namespace rolestest {

using namespace tracktest;

inline std::string Node(const std::string& name, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "children": [)" + children + "]}";
}

// A character: the skeleton's hand chain down to the hand-held tools and the flamethrower's
// flames, the other tools beside it.
inline std::string ModelJson(const std::string& name) {
  std::string hand =
      Node("Axe") + ", " + Node("Hammer") + ", " + Node("IPad") + ", " +
      Node("Ctrl_007",
           Node("Bone003", Node("Bone004", Node("Effect", Node("Effects_fire1") + ", " + Node("Effects_fire1_1")))));
  std::string chain = Node("TT R Hand", hand);
  for (const char* bone : {"TT R Forearm", "TT R UpperArm", "TT R Clavicle", "TT Neck", "TT Spine2", "TT Spine1",
                           "TT Spine", "TT Pelvis", "TT"})
    chain = Node(bone, chain);
  return R"({"name": ")" + name + R"(", "components": [{"type": "Animator"}], "children": [)" + chain + ", " +
         Node("Flamethrower") + ", " + Node("LockPick") + ", " + Node("钻石") + "]}";
}

inline std::vector<std::string> AnimationStates() {
  std::vector<std::string> states = {"idle", "walk", "doubt", "happy", "win", "lose"};
  for (const char* tool : {"flamethrower", "axe", "hammer", "lockpick", "tablet"})
    for (const char* pose : {"_idle", "_walk", "_doubt", "_attack"}) states.push_back(std::string(tool) + pose);
  return states;
}

inline std::string RoleComponents(const std::string& role, float speed, bool sideMove) {
  return R"({"type": "PlayerMovePart", "MoveSpeed": )" + std::to_string(speed) + R"(, "CanSideMove": )" +
         (sideMove ? "true" : "false") +
         R"(}, {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [0.8, 2, 0.8]}, {"type": ")" +
         role + R"("})";
}

inline std::string PlayerJson() {
  return R"({"name": "Player", "components": [)" + RoleComponents("LevelPlayerRoleV2", 5, true) +
         R"(], "children": [)" + ModelJson("Model") + ", " + Node("other", Node("query")) + ", " + Node("Sign") + "]}";
}

inline std::string NpcJson(int models = 3) {
  std::string children;
  for (int i = 0; i < models; ++i) children += (i ? ", " : "") + ModelJson("Rival" + std::to_string(i + 1));
  return R"({"name": "Npc", "transform": {"position": [-8, 0, 0]}, "components": [{"type": "LevelNpcRandom"}, )" +
         RoleComponents("LevelNpcRoleV2", 6.5f, false) + R"(], "children": [)" + children + "]}";
}

// Gives every animator below `root` the full set of states.
inline void GiveControllers(platform::SceneObject& root) {
  for (platform::Animator* animator : root.GetComponentsInChildren<platform::Animator>(true))
    if (!animator->Controller()) animator->SetController(Controller(AnimationStates()));
}

// A world with the tables, the tuning component and the level model ready.
class RoleWorld : public TrackWorld {
 public:
  explicit RoleWorld(const std::vector<DamageRow>& damages = DefaultDamages(),
                     const std::vector<DoorRow>& doors = DefaultDoors()) {
    InstallConfig(doors, damages);
    LevelModel::Instance().LevelDataInit();
    platform::SceneObject* tuningObject = platform::SceneObject::Create("SimpleConfig");
    tuning = tuningObject->AddComponent<SimpleConfig>();
  }

  template <class T>
  T* Spawn(const std::string& json, const char* source) {
    platform::SceneObject* object = ParseTemplate(source, json)->Instantiate();
    GiveControllers(*object);
    return object->GetComponent<T>();
  }

  // A door of that kind on the role's road, `distance` ahead: at the default its front touches
  // the role on the next physics step.
  DoorBase* DoorAhead(LevelRoleBaseV2& role, const std::string& res, ETeam team, float distance = 0.4f) {
    platform::SceneObject* door = DoorTemplate(res)->Instantiate();
    platform::Vector3 at = role.GetTransform().Position();
    door->GetTransform().SetPosition({at.x, 0, at.z + distance});
    auto* base = door->GetComponent<DoorBase>();
    base->teamType = team;
    GiveDoorController(*door);
    if (auto* glass = dynamic_cast<GlassDoor*>(base)) glass->brokeTexture = CrackTextures(4);
    return base;
  }

  float Now() const { return platform::Time::TimeSinceStart(); }

  SimpleConfig* tuning = nullptr;
};

}  // namespace rolestest
