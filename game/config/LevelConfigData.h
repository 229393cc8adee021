// A level: its number, whether it belongs to the cycle played after the last level, and the
// door types of its roads in road order.
#pragma once
#include <memory>
#include <vector>

#include "game/config/AbstractConfigData.h"
#include "game/config/tables/LevelConfig.h"

struct LevelConfigData : AbstractConfigData<int> {
  using Item = LevelConfigItem;  // the table row it is converted from

  bool isCycle = false;
  std::vector<int> Doors;

  LevelConfigData(int id, bool isCycle, std::vector<int> doors);

  int Count() const { return static_cast<int>(Doors.size()); }

  static std::shared_ptr<const LevelConfigData> Convert(const LevelConfigItem& item);
};
