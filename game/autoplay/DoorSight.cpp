// Doors by their place on the road; tools by their icons.
#include "game/autoplay/DoorSight.h"

#include <limits>

#include "game/config/GameConfig.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/track/DoorBase.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace DoorSight {
namespace {
// A role stands a little in front of the door it works at.
constexpr float kBehindTolerance = 1.5f;
}  // namespace

std::optional<EDoorType> NextPlayerDoor() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  platform::SceneObject* player = engine ? engine->Scenes().Find("Player") : nullptr;
  if (!player) return std::nullopt;
  float from = player->GetTransform().Position().z - kBehindTolerance;
  std::optional<EDoorType> nearest;
  float nearestZ = std::numeric_limits<float>::max();
  for (DoorBase* door : engine->Scenes().FindObjectsOfType<DoorBase>()) {
    if (door->teamType != ETeam::Player || door->Hp <= 0) continue;
    float z = door->GetTransform().Position().z;
    if (z >= from && z < nearestZ) {
      nearestZ = z;
      nearest = door->doorType;
    }
  }
  return nearest;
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
