// The checks a loaded table passes before the game uses its rows: the design rules the export
// applies to each row (known door kinds and tools, positive hit points, intervals and damages),
// and the references between the four tables (every door kind a level uses has its door, its
// damage rule and its tool; the levels run from 1 without a gap and some of them cycle). A table
// file with changed bytes can still read as a well-formed table; these catch what would break.
#pragma once
#include <string>
#include <vector>

#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/OutfitConfig.h"
#include "game/config/tables/WeaponConfig.h"

struct TableCheckFailure {
  std::string tableName;  // the table at fault
  std::string message;  // "bad table file Config/DoorConfig.bytes: row 2 (Id 7), field Id: ...; the table is rejected"
};

// Every broken rule among the table's rows, each naming its row in the file and its field.
std::vector<TableCheckFailure> CheckLoadedRows(const LevelConfig& table);
std::vector<TableCheckFailure> CheckLoadedRows(const DoorConfig& table);
std::vector<TableCheckFailure> CheckLoadedRows(const DamageConfig& table);
std::vector<TableCheckFailure> CheckLoadedRows(const WeaponConfig& table);
std::vector<TableCheckFailure> CheckLoadedRows(const OutfitConfig& table);

// What one table lacks that another one needs; blamed on the table that lacks it.
std::vector<TableCheckFailure> CheckTableReferences(const LevelConfig& levels, const DoorConfig& doors,
                                                    const DamageConfig& damage, const WeaponConfig& tools);
