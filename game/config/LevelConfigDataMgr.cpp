// Level storage and the level cycle.
#include "game/config/LevelConfigDataMgr.h"

#include <string>

#include "platform/core/Log.h"

// Stores the levels and turns an ever-growing level index into one of them. The cycle places are
// numbered from the stored levels, so the base class has to store the rows first. A lookup tries
// the plain levels up to Count and uses the cycle places beyond it.
void LevelConfigDataMgr::AddConfig(const std::vector<std::shared_ptr<const LevelConfigItem>>& items) {
  ConfigDataMgr::AddConfig(items);
  SetCycleConfigData();
}

void LevelConfigDataMgr::SetCycleConfigData() {
  // Without this, a reload with fewer cycle levels would keep stale places at the end.
  cycleConfigDict.clear();
  int position = 1;
  for (const ValuePtr& level : GetAllConfig()) {
    if (level->isCycle) cycleConfigDict[position++] = level;
  }
}

LevelConfigDataMgr::ValuePtr LevelConfigDataMgr::GetLevelConfig(int index) const {
  auto nothingToPlay = [index](const std::string& why) {
    platform::Log::Error("no level to play at level index " + std::to_string(index) + ": " + why);
    return nullptr;
  };
  if (Count() == 0) return nothingToPlay("the level table is empty");
  int key = index;
  int count = Count();
  bool cycle = false;
  if (key > count) {
    key -= count;
    count = CycleCount();
    cycle = true;
    if (count == 0) return nothingToPlay("the level table has no cycle level");
  }
  const int remainder = key % count;  // takes the sign of the index, so 0 and below find no level
  // With 10 levels and 3 cycle levels, index 10 leaves 0 and so means level 10; index 15 is 5 past
  // the end and gives place 2, index 16 gives place 3.
  const int id = remainder != 0 ? remainder : count;
  if (ValuePtr level = GetLevelConfig(id, cycle)) return level;
  return nothingToPlay("the level table has no level " + std::to_string(id));  // cycle places have no gap
}

LevelConfigDataMgr::ValuePtr LevelConfigDataMgr::GetLevelConfig(int id, bool isCycle) const {
  if (!isCycle) return GetConfig(id);
  auto it = cycleConfigDict.find(id);
  return it == cycleConfigDict.end() ? nullptr : it->second;
}
