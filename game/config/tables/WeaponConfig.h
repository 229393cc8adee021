// The tool table: one row per tool with its icon, the door type it opens, the tool it keeps
// out of the offer, and the animation states played while holding it.
#pragma once
#include <string>
#include <tuple>

#include "game/config/tables/ConfigTable.h"
#include "game/config/tables/ConfigTableMgr.h"

struct WeaponConfigItem {
  static constexpr std::string_view TableName = "WeaponConfig";
  int Id = 0;  // tool type
  std::string ResName;
  std::string Icon;
  int MatchDoor = 0;
  int Exclusion = 0;
  std::string Idle;
  std::string Wake;
  std::string Doubt;
  std::string Attack;

  WeaponConfigItem Clone() const { return *this; }
  bool operator==(const WeaponConfigItem&) const = default;
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &WeaponConfigItem::Id),
                      Field("ResName", &WeaponConfigItem::ResName),
                      Field("Icon", &WeaponConfigItem::Icon),
                      Field("MatchDoor", &WeaponConfigItem::MatchDoor),
                      Field("Exclusion", &WeaponConfigItem::Exclusion),
                      Field("Idle", &WeaponConfigItem::Idle),
                      Field("Wake", &WeaponConfigItem::Wake),
                      Field("Doubt", &WeaponConfigItem::Doubt),
                      Field("Attack", &WeaponConfigItem::Attack)};
  }
};

using WeaponConfig = ConfigTable<WeaponConfigItem>;
using WeaponConfigMgr = ConfigTableMgr<WeaponConfig>;
