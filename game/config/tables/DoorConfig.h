// The door table: one row per door type with its template name, the pause after it breaks and
// the hit points of the player's and the rival's copy.
#pragma once
#include <string>
#include <tuple>

#include "game/config/tables/ConfigTable.h"
#include "game/config/tables/ConfigTableMgr.h"

struct DoorConfigItem {
  static constexpr std::string_view TableName = "DoorConfig";
  int Id = 0;  // door type
  std::string ResName;
  float WaitSceonds = 0;
  int Hp = 0;
  int NpcHp = 0;

  DoorConfigItem Clone() const { return *this; }
  bool operator==(const DoorConfigItem&) const = default;
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &DoorConfigItem::Id), Field("ResName", &DoorConfigItem::ResName),
                      Field("WaitSceonds", &DoorConfigItem::WaitSceonds), Field("Hp", &DoorConfigItem::Hp),
                      Field("NpcHp", &DoorConfigItem::NpcHp)};
  }
};

using DoorConfig = ConfigTable<DoorConfigItem>;
using DoorConfigMgr = ConfigTableMgr<DoorConfig>;
