// Level records from level rows.
#include "game/config/LevelConfigData.h"

#include "game/config/tables/ConfigConvert.h"

// Builds read-only level records from table rows; a door cell "1|2|3" becomes the roads 1, 2, 3 in
// that order.
LevelConfigData::LevelConfigData(int id, bool isCycle_, std::vector<int> doors)
    : AbstractConfigData<int>(id), isCycle(isCycle_), Doors(std::move(doors)) {}

// An unreadable door piece becomes 0 and still counts as a road.
std::shared_ptr<const LevelConfigData> LevelConfigData::Convert(const LevelConfigItem& item) {
  return std::make_shared<const LevelConfigData>(item.Id, item.IsCycle > 0,
                                                 ConfigConvert::ConvertToIntArray(item.DoorList));
}
