// The level table: one row per level with its cycle mark and its door types in road order.
#pragma once
#include <string>
#include <tuple>

#include "game/config/tables/ConfigTable.h"
#include "game/config/tables/ConfigTableMgr.h"

struct LevelConfigItem {
  static constexpr std::string_view TableName = "LevelConfig";
  int Id = 0;
  int IsCycle = 0;
  std::string DoorList;

  LevelConfigItem Clone() const { return *this; }
  bool operator==(const LevelConfigItem&) const = default;
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &LevelConfigItem::Id), Field("IsCycle", &LevelConfigItem::IsCycle),
                      Field("DoorList", &LevelConfigItem::DoorList)};
  }
};

using LevelConfig = ConfigTable<LevelConfigItem>;
using LevelConfigMgr = ConfigTableMgr<LevelConfig>;
