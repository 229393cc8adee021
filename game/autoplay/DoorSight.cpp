// The door the player faces, as the level model keeps it; tools by their icons.
#include "game/autoplay/DoorSight.h"

#include "game/config/GameConfig.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/model/LevelModel.h"

namespace DoorSight {

std::optional<EDoorType> NextPlayerDoor() {
  // Looked at, not made: the bot must not bring the level model into being before the game does.
  LevelModel* model = LevelModel::ExistingInstance();
  if (!model || !model->CurrDoorCfg) return std::nullopt;
  return model->CurrDoorCfg->Id;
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
