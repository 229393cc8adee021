// The damage table: one row per door type, how that door takes damage (type, interval,
// damage, and further damages as a number list).
#pragma once
#include <string>
#include <tuple>

#include "game/config/tables/ConfigTable.h"
#include "game/config/tables/ConfigTableMgr.h"

struct DamageConfigItem {
  static constexpr std::string_view TableName = "DamageConfig";
  int Id = 0;  // door type
  int DamageType = 0;
  float interval = 0;  // seconds
  float DamageValue = 0;
  std::string OtherDamages;

  DamageConfigItem Clone() const { return *this; }
  bool operator==(const DamageConfigItem&) const = default;
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &DamageConfigItem::Id), Field("DamageType", &DamageConfigItem::DamageType),
                      Field("interval", &DamageConfigItem::interval),
                      Field("DamageValue", &DamageConfigItem::DamageValue),
                      Field("OtherDamages", &DamageConfigItem::OtherDamages)};
  }
};

using DamageConfig = ConfigTable<DamageConfigItem>;
using DamageConfigMgr = ConfigTableMgr<DamageConfig>;
