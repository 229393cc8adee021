// The door ahead, as the 3D view shows it: the doors of the player's road by their look.
#include "game/autoplay/DoorSight.h"

#include "game/config/GameConfig.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/track/DoorBase.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"

namespace DoorSight {

namespace {

using platform::Vector3;

// A door seen broken (burnt, shattered, crumbled, opened) is one the runner has passed.
bool Standing(const DoorBase& door) { return !(door.FullHp > 0 && door.Hp <= 0); }

// The middle of the door, about head high, lands on the screen in front of the camera.
bool InView(const platform::Camera& camera, Vector3 at) {
  Vector3 p = camera.WorldToScreenPoint(at + Vector3{0, 1, 0});
  return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(platform::Device::ScreenWidth()) &&
         p.y <= static_cast<float>(platform::Device::ScreenHeight());
}

}  // namespace

std::optional<EDoorType> NextPlayerDoor() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  platform::SceneObject* runner = engine ? engine->Scenes().Find(kRunnerPath) : nullptr;
  platform::SceneObject* doors = engine ? engine->Scenes().Find(kDoorsPath) : nullptr;
  platform::Camera* camera = platform::Camera::Main();
  if (!runner || !doors || !camera) return std::nullopt;
  const float from = runner->GetTransform().Position().z;
  const DoorBase* nearest = nullptr;
  float nearestZ = 0;
  for (size_t i = 0; i < doors->GetTransform().ChildCount(); ++i) {
    platform::SceneObject& object = doors->GetTransform().GetChild(i)->GetSceneObject();
    const DoorBase* door = object.GetComponent<DoorBase>();
    const float z = object.GetTransform().Position().z;
    if (!door || object.IsDestroying() || !object.ActiveInHierarchy() || !Standing(*door) || z < from) continue;
    if (nearest && z >= nearestZ) continue;
    nearest = door;
    nearestZ = z;
  }
  if (!nearest || !InView(*camera, nearest->GetTransform().Position())) return std::nullopt;
  return nearest->doorType;
}

std::optional<int> FittingIcon(const std::array<std::string, 3>& icons, EDoorType door) {
  std::shared_ptr<WeaponConfigDataMgr> weapons = GameConfig::Get<WeaponConfigDataMgr>();
  if (!weapons) return std::nullopt;
  WeaponConfigDataMgr::ValuePtr tool;
  try {
    tool = weapons->GetConfig(door);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
  for (int i = 0; i < 3; ++i)
    if (icons[static_cast<size_t>(i)] == tool->Icon) return i;
  return std::nullopt;
}

}  // namespace DoorSight
