// The four managers the game uses.
#include "game/config/GameConfig.h"

#include "game/config/DamageConfigDataMgr.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/TableTexts.h"
#include "game/config/tables/WeaponConfig.h"
#include "platform/core/Log.h"

namespace {

// Moves the loaded raw tables into typed managers: InitFromTables registers four empty managers,
// runs Fill once per table, then clears the raw tables. Fill looks its manager up in the registry
// by class, so Init has to run first. A table without data is reported while the others still
// fill.
template <typename TTableMgr, typename TDataMgr>
bool Fill(std::vector<std::string>* failedFiles) {
  auto table = TTableMgr::GetData();
  if (!table) {
    platform::Log::Error("the table " + std::string(TTableMgr::tableName) + " is not loaded; its config stays empty");
    if (failedFiles) failedFiles->push_back(TableTexts::TableFilePath(TTableMgr::tableName));
    return false;
  }
  // The call is virtual, so the level manager also numbers its cycle levels here.
  GameConfig::Get<TDataMgr>()->AddConfig(table->GetDataDic().Values());
  return true;
}

}  // namespace

void GameConfig::Init() {
  RegConfigMgr<int, LevelConfigData>(std::make_shared<LevelConfigDataMgr>());
  RegConfigMgr<EDoorType, DoorConfigData>(std::make_shared<DoorConfigDataMgr>());
  RegConfigMgr<EDoorType, DamageConfigData>(std::make_shared<DamageConfigDataMgr>());
  RegConfigMgr<int, WeaponConfigData>(std::make_shared<WeaponConfigDataMgr>());
}

bool GameConfig::InitFromTables(std::vector<std::string>* failedFiles) {
  Init();
  // Each result is stored before they are combined: an && over the calls themselves would stop at
  // the first missing table, leaving later managers empty and their files out of failedFiles.
  const bool levels = Fill<LevelConfigMgr, LevelConfigDataMgr>(failedFiles);
  const bool doors = Fill<DoorConfigMgr, DoorConfigDataMgr>(failedFiles);
  const bool tools = Fill<WeaponConfigMgr, WeaponConfigDataMgr>(failedFiles);
  const bool damage = Fill<DamageConfigMgr, DamageConfigDataMgr>(failedFiles);
  LevelConfigMgr::Clear();
  DoorConfigMgr::Clear();
  WeaponConfigMgr::Clear();
  DamageConfigMgr::Clear();
  return levels && doors && tools && damage;
}
