// The four managers the game uses.
#include "game/config/GameConfig.h"

#include "game/config/DamageConfigDataMgr.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/WeaponConfig.h"
#include "platform/core/Log.h"

namespace {

template <typename TTableMgr, typename TDataMgr>
bool Fill() {
  auto table = TTableMgr::GetData();
  if (!table) {
    platform::Log::Error("the table " + std::string(TTableMgr::tableName) + " is not loaded; its config stays empty");
    return false;
  }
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

bool GameConfig::InitFromTables() {
  Init();
  const bool levels = Fill<LevelConfigMgr, LevelConfigDataMgr>();
  const bool doors = Fill<DoorConfigMgr, DoorConfigDataMgr>();
  const bool tools = Fill<WeaponConfigMgr, WeaponConfigDataMgr>();
  const bool damage = Fill<DamageConfigMgr, DamageConfigDataMgr>();
  LevelConfigMgr::Clear();
  DoorConfigMgr::Clear();
  WeaponConfigMgr::Clear();
  DamageConfigMgr::Clear();
  return levels && doors && tools && damage;
}
