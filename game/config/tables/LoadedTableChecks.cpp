// Row rules through the export's checks, with the row's place in the file and the field's name
// in place of the source line and column; then the references between the tables.
#include "game/config/tables/LoadedTableChecks.h"

#include <algorithm>
#include <set>

#include "game/config/ConfigEnums.h"
#include "game/config/tables/ConfigConvert.h"
#include "game/config/tables/TableChecks.h"

namespace {

// Shared by the row checks and the reference checks, so that both kinds of failure read alike. It
// only builds the text; the caller puts it in a failure together with the table's name.
std::string Rejected(std::string_view tableName, const std::string& where, const std::string& what) {
  return "bad table file " + TableTexts::TableFilePath(tableName) + ": " + where + ": " + what +
         "; the table is rejected";
}

// Unpacks the row type's field tuple in its fixed order, so column 1 is the first field; for
// DoorConfigItem column 4 gives "Hp". A column outside the tuple gives an empty string, which
// CheckRowsOf takes as having no field to name.
template <typename TRow>
std::string FieldName(int column) {
  std::vector<std::string_view> names;
  std::apply([&](const auto&... field) { (names.push_back(field.name), ...); }, TRow::Fields());
  return column >= 1 && column <= static_cast<int>(names.size()) ? std::string(names[column - 1]) : std::string();
}

// The place of the row in the file, 1-based: where its key first comes (a later duplicate is not kept).
template <typename TTable>
int FileRow(const TTable& table, const std::string& key) {
  const auto& keys = table.GetKeyList();
  // The search is linear, so the key at index 0 gives row 1 after a single step and later keys
  // cost more.
  return static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin()) + 1;
}

// Lends the export's CheckRows a loaded table: copies the rows out, passes file rows where the
// export passes source lines, and rewrites each error as a failure of this table. The row type
// picks the CheckRows overload.
template <typename TTable>
std::vector<TableCheckFailure> CheckRowsOf(const TTable& table) {
  using Row = typename TTable::Row;
  std::vector<Row> rows;
  std::vector<int> fileRows;
  // The two vectors grow in step, so one index means the same row in both. CheckRows also has a
  // rule for the first outfit, and the order of this walk decides which row that is.
  for (const auto& [key, row] : table.GetDataDic()) {
    rows.push_back(*row);
    fileRows.push_back(FileRow(table, key));
  }
  std::vector<TableSourceError> errors;
  CheckRows(rows, fileRows, errors);
  std::vector<TableCheckFailure> failures;
  for (const TableSourceError& e : errors) {
    // An error carries the file row, not the index into rows, so the index is looked up again.
    // With fileRows 3, 1, 2 an error on row 1 belongs to rows[1].
    const auto row = std::find(fileRows.begin(), fileRows.end(), e.line) - fileRows.begin();
    std::string where = "row " + std::to_string(e.line) + " (Id " + std::to_string(rows[row].Id) + ")";
    if (const std::string field = FieldName<Row>(e.column); !field.empty()) where += ", field " + field;
    failures.push_back({std::string(TTable::TableName), Rejected(TTable::TableName, where, e.what)});
  }
  return failures;
}

// Tests field values rather than keys, so it can also match a column such as MatchDoor. An empty
// table gives false, which makes an empty level table fail the cycle rule.
template <typename TTable, typename TPredicate>
bool AnyRow(const TTable& table, TPredicate predicate) {
  const auto& rows = table.GetDataDic();
  return std::any_of(rows.begin(), rows.end(), [&](const auto& entry) { return predicate(*entry.second); });
}

}  // namespace

std::vector<TableCheckFailure> CheckLoadedRows(const LevelConfig& table) { return CheckRowsOf(table); }
std::vector<TableCheckFailure> CheckLoadedRows(const DoorConfig& table) { return CheckRowsOf(table); }
std::vector<TableCheckFailure> CheckLoadedRows(const DamageConfig& table) { return CheckRowsOf(table); }
std::vector<TableCheckFailure> CheckLoadedRows(const WeaponConfig& table) { return CheckRowsOf(table); }
std::vector<TableCheckFailure> CheckLoadedRows(const OutfitConfig& table) { return CheckRowsOf(table); }

std::vector<TableCheckFailure> CheckTableReferences(const LevelConfig& levels, const DoorConfig& doors,
                                                    const DamageConfig& damage, const WeaponConfig& tools) {
  std::vector<TableCheckFailure> failures;
  // Levels are played by index from 1 to their number, then through the cycle levels.
  std::set<int> ids;
  for (const auto& [key, level] : levels.GetDataDic()) ids.insert(level->Id);
  // With N distinct Ids, finding each of 1 to N proves that there is no gap and no Id outside that
  // range. Ids 1, 2 and 4 make N = 3, and the search stops at the missing 3.
  for (int id = 1; id <= static_cast<int>(ids.size()); ++id) {
    if (ids.contains(id)) continue;
    failures.push_back(
        {std::string(LevelConfig::TableName),
         Rejected(LevelConfig::TableName, "field Id",
                  "no level has the Id " + std::to_string(id) + " of " + std::to_string(ids.size()) + " levels")});
    // Only the first gap is reported.
    break;
  }
  if (!AnyRow(levels, [](const LevelConfigItem& level) { return level.IsCycle > 0; }))
    failures.push_back({std::string(LevelConfig::TableName),
                        Rejected(LevelConfig::TableName, "field IsCycle", "no level is a cycle level")});

  // A set, so a door type that many levels use is checked and reported once per table, in
  // ascending order.
  std::set<int> usedDoors;
  for (const auto& [key, level] : levels.GetDataDic())
    for (int door : ConfigConvert::ConvertToIntArray(level->DoorList)) usedDoors.insert(door);
  for (int door : usedDoors) {
    const std::string needs = "no row for the door type " + std::to_string(door) + ", which a level uses";
    if (!AnyRow(doors, [&](const DoorConfigItem& row) { return row.Id == door; }))
      failures.push_back({std::string(DoorConfig::TableName), Rejected(DoorConfig::TableName, "field Id", needs)});
    if (!AnyRow(damage, [&](const DamageConfigItem& row) { return row.Id == door; }))
      failures.push_back({std::string(DamageConfig::TableName), Rejected(DamageConfig::TableName, "field Id", needs)});
    // Tools are matched by the door they open, not by their own Id, hence the separate message.
    if (!AnyRow(tools, [&](const WeaponConfigItem& row) { return row.MatchDoor == door; }))
      failures.push_back({std::string(WeaponConfig::TableName),
                          Rejected(WeaponConfig::TableName, "field MatchDoor",
                                   "no tool opens the door type " + std::to_string(door) + ", which a level uses")});
  }
  return failures;
}
