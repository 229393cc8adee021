// The tables of the game and their readers.
#include "game/config/DataInitTab.h"

#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/Language.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/OutfitConfig.h"
#include "game/config/tables/WeaponConfig.h"

namespace {
// The order of the Set calls is the order in which ConfigLoader fetches the files, one at a time,
// and each key also forms the file's path. A table added here is only read; its typed records need
// a Fill in GameConfig::InitFromTables as well.
OrderedMap<std::string, DataInitFunc> MakeTab() {
  OrderedMap<std::string, DataInitFunc> tab;
  tab.Set(std::string(DamageConfigMgr::tableName), &DamageConfigMgr::InitData);
  tab.Set(std::string(DoorConfigMgr::tableName), &DoorConfigMgr::InitData);
  tab.Set(std::string(LevelConfigMgr::tableName), &LevelConfigMgr::InitData);
  tab.Set(std::string(WeaponConfigMgr::tableName), &WeaponConfigMgr::InitData);
  tab.Set(std::string(LanguageMgr::tableName), &LanguageMgr::InitData);
  tab.Set(std::string(OutfitConfigMgr::tableName), &OutfitConfigMgr::InitData);
  return tab;
}
}  // namespace

// Built during static initialisation, so static initialisers in other source files must not rely
// on it being ready.
const OrderedMap<std::string, DataInitFunc> DataInitTab::dataInitFuncTab = MakeTab();
