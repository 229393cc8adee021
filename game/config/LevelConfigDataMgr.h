// The levels, and the level to play at a level index: levels 1 to Count by their Id, then the
// cycle levels (in ascending Id) over and over.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/config/ConfigDataMgr.h"
#include "game/config/LevelConfigData.h"

class LevelConfigDataMgr : public ConfigDataMgr<int, LevelConfigData> {
 public:
  using ConfigDataMgr::AddConfig;
  // Stores the rows, then numbers the cycle levels.
  void AddConfig(const std::vector<std::shared_ptr<const LevelConfigItem>>& items) override;

  int CycleCount() const { return static_cast<int>(cycleConfigDict.size()); }

  // The level at a 1-based level index. nullptr, logged with the reason, when the table holds no
  // level, no cycle level once the index has passed the last level, or no level under the key.
  ValuePtr GetLevelConfig(int index) const;

 private:
  ValuePtr GetLevelConfig(int id, bool isCycle) const;
  void SetCycleConfigData();

  std::map<int, ValuePtr> cycleConfigDict;  // cycle position 1, 2, ... -> level
};
