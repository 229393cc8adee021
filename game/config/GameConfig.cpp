// The managers the game uses.
#include "game/config/GameConfig.h"

#include <algorithm>

#include "game/config/DamageConfigDataMgr.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/OutfitConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/LoadedTableChecks.h"
#include "game/config/tables/OutfitConfig.h"
#include "game/config/tables/TableTexts.h"
#include "game/config/tables/WeaponConfig.h"
#include "platform/core/Log.h"

namespace {

// One table can fail several checks, so the search keeps its file from being listed twice; the
// list stays in order of first failure. A null list means the caller wants only the log.
void NoteFailedFile(std::string_view tableName, std::vector<std::string>* failedFiles) {
  if (!failedFiles) return;
  const std::string file = TableTexts::TableFilePath(tableName);
  if (std::find(failedFiles->begin(), failedFiles->end(), file) == failedFiles->end()) failedFiles->push_back(file);
}

// Logs every failure and notes its table; true when there was none.
bool Passes(const std::vector<TableCheckFailure>& failures, std::vector<std::string>* failedFiles) {
  // Does not stop at the first failure, so one run logs everything wrong with a table.
  for (const TableCheckFailure& failure : failures) {
    platform::Log::Error(failure.message);
    NoteFailedFile(failure.tableName, failedFiles);
  }
  return failures.empty();
}

// Takes one raw table to its typed manager. Both early returns come before AddConfig, so a table
// that is absent or has a single bad row adds no records at all, rather than a part of them.
template <typename TTableMgr, typename TDataMgr>
bool Fill(std::vector<std::string>* failedFiles) {
  auto table = TTableMgr::GetData();
  if (!table) {
    platform::Log::Error("the table " + std::string(TTableMgr::tableName) + " is not loaded; its config stays empty");
    NoteFailedFile(TTableMgr::tableName, failedFiles);
    return false;
  }
  if (!Passes(CheckLoadedRows(*table), failedFiles)) return false;
  GameConfig::Get<TDataMgr>()->AddConfig(table->GetDataDic().Values());
  return true;
}

// Once each table reads well on its own: what they need of each other. A failure leaves every
// manager empty, as a table that did not load leaves its own.
bool ReferencesHold(std::vector<std::string>* failedFiles) {
  // Dereferences four raw tables without a null test, so it may run only after their Fill calls
  // succeeded and before the tables are cleared.
  const bool hold = Passes(CheckTableReferences(*LevelConfigMgr::GetData(), *DoorConfigMgr::GetData(),
                                                *DamageConfigMgr::GetData(), *WeaponConfigMgr::GetData()),
                           failedFiles);
  // Registering new managers drops the records just filled in, the outfits' too, although that
  // table takes no part in the check.
  if (!hold) GameConfig::Init();
  return hold;
}

}  // namespace

// The key types must match those of the managers: doors and damage go by EDoorType, the other
// three by int.
void GameConfig::Init() {
  RegConfigMgr<int, LevelConfigData>(std::make_shared<LevelConfigDataMgr>());
  RegConfigMgr<EDoorType, DoorConfigData>(std::make_shared<DoorConfigDataMgr>());
  RegConfigMgr<EDoorType, DamageConfigData>(std::make_shared<DamageConfigDataMgr>());
  RegConfigMgr<int, WeaponConfigData>(std::make_shared<WeaponConfigDataMgr>());
  RegConfigMgr<int, OutfitConfigData>(std::make_shared<OutfitConfigDataMgr>());
}

bool GameConfig::InitFromTables(std::vector<std::string>* failedFiles) {
  // Fill fetches its manager from the registry, so the managers must be registered first.
  Init();
  // Each result gets its own variable instead of one chain of &&, which would stop at the first
  // failure. If the doors fail, the tools, damage and outfits are still filled and their failures
  // noted; only the check between tables is skipped, and the result is false.
  const bool levels = Fill<LevelConfigMgr, LevelConfigDataMgr>(failedFiles);
  const bool doors = Fill<DoorConfigMgr, DoorConfigDataMgr>(failedFiles);
  const bool tools = Fill<WeaponConfigMgr, WeaponConfigDataMgr>(failedFiles);
  const bool damage = Fill<DamageConfigMgr, DamageConfigDataMgr>(failedFiles);
  const bool outfits = Fill<OutfitConfigMgr, OutfitConfigDataMgr>(failedFiles);
  const bool filled = levels && doors && tools && damage && outfits && ReferencesHold(failedFiles);
  // Runs on success and failure alike, but only after ReferencesHold, which still reads the raw
  // tables. Another call therefore needs the files loaded again.
  LevelConfigMgr::Clear();
  DoorConfigMgr::Clear();
  WeaponConfigMgr::Clear();
  DamageConfigMgr::Clear();
  OutfitConfigMgr::Clear();
  return filled;
}
