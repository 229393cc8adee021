// Handing the loaded text table over.
#include "game/config/LanguageConfig.h"

#include "framework/lang/LanguageManager.h"
#include "game/config/tables/Language.h"
#include "game/config/tables/TableTexts.h"
#include "platform/core/Log.h"

// Moves the rows of the loaded text table into the localisation singleton, then empties the static
// holder. The order matters: Clear also clears the very table object that `table` points to, so
// the rows have to be handed over first.
bool LanguageConfig::InitFromTable(std::vector<std::string>* failedFiles) {
  auto table = LanguageMgr::GetData();
  if (!table) {
    platform::Log::Error("the table " + std::string(LanguageMgr::tableName) +
                         " is not loaded; the texts show their keys");
    if (failedFiles) failedFiles->push_back(TableTexts::TableFilePath(LanguageMgr::tableName));
    return false;
  }
  qlFW::LanguageManager::Instance().SetConfig(table->GetDataDic().Values());
  LanguageMgr::Clear();
  return true;
}
