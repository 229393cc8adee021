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
#include "game/config/tables/TableSource.h"
#include "game/config/tables/WeaponConfig.h"

// `lines` holds the source line of each row.
void CheckRows(const std::vector<LevelConfigItem>& rows, const std::vector<int>& lines, std::vector<TableSourceError>& errors);
void CheckRows(const std::vector<DoorConfigItem>& rows, const std::vector<int>& lines, std::vector<TableSourceError>& errors);
void CheckRows(const std::vector<DamageConfigItem>& rows, const std::vector<int>& lines, std::vector<TableSourceError>& errors);
void CheckRows(const std::vector<WeaponConfigItem>& rows, const std::vector<int>& lines, std::vector<TableSourceError>& errors);
// The general-values and text tables carry free text only.
inline void CheckRows(const std::vector<BaseConfigItem>&, const std::vector<int>&, std::vector<TableSourceError>&) {}
inline void CheckRows(const std::vector<LanguageItem>&, const std::vector<int>&, std::vector<TableSourceError>&) {}
