// The table kinds the tool knows, found by table name: how to export a kind's CSV source
// and how to print a kind's table file back as CSV.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TableKind {
  std::string_view name;
  // The table file for a CSV source, or nothing with the errors ("file:line:column: what").
  std::vector<std::uint8_t> (*Export)(std::string_view csvText, std::string_view sourceName,
                                      std::vector<std::string>& errors);
  // The CSV text of a table file; false with the error in `text` for a damaged file.
  bool (*Dump)(std::span<const std::uint8_t> bytes, std::string_view fileName, std::string& text);
};

// nullptr for a name that is not a table.
const TableKind* FindTableKind(std::string_view name);
std::string TableKindNames();
