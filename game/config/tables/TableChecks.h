// Checks of the design data beyond the cell format: door types that exist, positive hit
// points and intervals, number lists that parse. The game would quietly turn such mistakes
// into zeros; the tool stops the export instead, and the game refuses a loaded table that
// breaks them (LoadedTableChecks).
#pragma once
#include <vector>

#include "game/config/tables/BaseConfig.h"
#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/Language.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/OutfitConfig.h"
#include "game/config/tables/TableSource.h"
#include "game/config/tables/WeaponConfig.h"

// `lines` holds the source line of each row.
void CheckRows(const std::vector<LevelConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors);
void CheckRows(const std::vector<DoorConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors);
void CheckRows(const std::vector<DamageConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors);
void CheckRows(const std::vector<WeaponConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors);
// Every text has a key and all its languages, and each language fills the same {0}.
void CheckRows(const std::vector<LanguageItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors);
void CheckRows(const std::vector<OutfitConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors);
// The general-values table carries free text only.
inline void CheckRows(const std::vector<BaseConfigItem>&, const std::vector<int>&, std::vector<TableSourceError>&) {}
