// A tool: its icon, the door type it opens, the tool kept out of the offer beside it, and the
// animation states played while a role holds it.
#pragma once
#include <memory>
#include <string>

#include "game/config/AbstractConfigData.h"
#include "game/config/ConfigEnums.h"
#include "game/config/tables/WeaponConfig.h"

struct WeaponConfigData : AbstractConfigData<int> {
  using Item = WeaponConfigItem;  // the table row it is converted from

  std::string Res;  // carried from the table, not used by the game
  std::string Icon;
  EDoorType Door{};
  EWeaponType weapon{};
  int Exclusion = 0;
  std::string Idle;
  std::string Walk;
  std::string Doubt;
  std::string Attack;

  WeaponConfigData(int id, std::string res, std::string icon, EDoorType doorType, int exclusion, std::string idle,
                   std::string wake, std::string doubt, std::string attack);

  static std::shared_ptr<const WeaponConfigData> Convert(const WeaponConfigItem& item);
};
