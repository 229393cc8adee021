// The table kinds: each one instantiates the shared table format code for its row type.
#include "TableKinds.h"

#include <array>

#include "game/config/tables/TableChecks.h"

namespace {

// Binds the row types to one pair of templates and makes them reachable by table name. Export
// turns CSV text into table file bytes, and Dump goes the other way. Kind packs a row type's name
// and both instantiated functions into an entry of kKinds, which the two lookup functions walk.
template <typename TRow>
std::vector<std::uint8_t> Export(std::string_view csvText, std::string_view sourceName,
                                 std::vector<std::string>& errors) {
  TableSourceResult<TRow> source = ParseTableSource<TRow>(csvText);
  if (source.contents) CheckRows(source.contents->rows, source.rowLines, source.errors);
  for (const TableSourceError& error : source.errors) errors.push_back(FormatTableSourceError(sourceName, error));
  // Looks at the caller's whole list, so errors already in it also make the result empty.
  if (!errors.empty()) return {};
  return WriteTableFile(*source.contents);
}

template <typename TRow>
bool Dump(std::span<const std::uint8_t> bytes, std::string_view fileName, std::string& text) {
  TableReadResult<TRow> read = ReadTableFile<TRow>(bytes, fileName);
  if (!read.contents) {
    text = read.error;
    return false;
  }
  text = FormatTableSource(*read.contents);
  return true;
}

template <typename TRow>
constexpr TableKind Kind() {
  return {TRow::TableName, &Export<TRow>, &Dump<TRow>};
}

// Listing a row type here is what adds it to both lookups.
constexpr std::array kKinds = {Kind<BaseConfigItem>(),  Kind<DamageConfigItem>(), Kind<DoorConfigItem>(),
                               Kind<LanguageItem>(),    Kind<LevelConfigItem>(),  Kind<OutfitConfigItem>(),
                               Kind<WeaponConfigItem>()};

}  // namespace

const TableKind* FindTableKind(std::string_view name) {
  for (const TableKind& kind : kKinds) {
    // The entry has static lifetime, so the pointer stays valid.
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

std::string TableKindNames() {
  std::string names;
  for (const TableKind& kind : kKinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
  return names;
}
