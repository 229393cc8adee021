// How a door type takes damage: the damage type, the interval (which also paces the door's
// operation), the damage, and further damages (the fire's aligned and drifting amounts).
#pragma once
#include <memory>
#include <vector>

#include "game/config/AbstractConfigData.h"
#include "game/config/ConfigEnums.h"
#include "game/config/tables/DamageConfig.h"

struct DamageConfigData : AbstractConfigData<EDoorType> {
  using Item = DamageConfigItem;  // the table row it is converted from

  EDamageType DamageType{};
  float Interval = 0;  // seconds
  float Damage = 0;
  std::vector<float> Damages;

  DamageConfigData(EDoorType door, EDamageType damageType, float interval, float damage, std::vector<float> damages);

  static std::shared_ptr<const DamageConfigData> Convert(const DamageConfigItem& item);
};
