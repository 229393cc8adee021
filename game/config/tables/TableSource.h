// The editable source of a table: CSV whose first three rows are the column names, the column
// types and the key flags, then one row per record. The names and types must be the row type's
// fields in their fixed order; every cell must parse. Errors name the file, line and column.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "game/config/tables/CsvDocument.h"
#include "game/config/tables/TableField.h"
#include "game/config/tables/TableFile.h"

struct TableSourceError {
  int line = 0;
  int column = 0;  // 1-based; 0 when the error concerns the whole line or file
  std::string what;
};

template <typename TRow>
struct TableSourceResult {
  std::optional<TableFileContents<TRow>> contents;
  std::vector<int> rowLines;  // source line of each row
  std::vector<TableSourceError> errors;
};

// "<file>:<line>:<column>: <what>".
std::string FormatTableSourceError(std::string_view fileName, const TableSourceError& error);

namespace TableSourceDetail {

inline constexpr int kHeaderRows = 3;

template <typename TRow>
std::vector<std::string> HeaderRow(int which) {
  std::vector<std::string> cells;
  std::apply(
      [&](const auto&... field) {
        ((cells.emplace_back(which == 0 ? std::string(field.name)
                                        : std::string(EncodingOf<decltype(field)>::TypeName))),
         ...);
      },
      TRow::Fields());
  return cells;
}

inline bool IsBlank(const CsvRecord& record) { return record.cells.size() == 1 && record.cells[0].empty(); }

void CheckHeader(const std::vector<CsvRecord>& records, const std::vector<std::string>& names,
                 const std::vector<std::string>& types, std::vector<TableSourceError>& errors);

template <typename TRow>
void ParseRow(const CsvRecord& record, TRow& row, std::vector<TableSourceError>& errors) {
  int column = 0;
  std::apply(
      [&](const auto&... field) {
        auto parse = [&](const auto& f) {
          ++column;
          std::string problem = EncodingOf<decltype(f)>::ParseCell(record.cells[column - 1], row.*f.member);
          if (!problem.empty()) errors.push_back({record.line, column, std::string(f.name) + ": " + problem});
        };
        (parse(field), ...);
      },
      TRow::Fields());
}

}  // namespace TableSourceDetail

template <typename TRow>
TableSourceResult<TRow> ParseTableSource(std::string_view csvText) {
  using namespace TableSourceDetail;
  TableSourceResult<TRow> result;
  CsvParseResult csv = CsvDocument::Parse(csvText);
  if (!csv.error.empty()) {
    result.errors.push_back({0, 0, csv.error});
    return result;
  }
  const std::vector<std::string> names = HeaderRow<TRow>(0);
  CheckHeader(csv.records, names, HeaderRow<TRow>(1), result.errors);
  if (!result.errors.empty()) return result;

  TableFileContents<TRow> contents;
  contents.header = {std::string(TRow::TableName), 0, csv.records[0].cells, csv.records[1].cells, csv.records[2].cells};
  std::unordered_set<std::string> keys;
  for (std::size_t i = kHeaderRows; i < csv.records.size(); ++i) {
    const CsvRecord& record = csv.records[i];
    if (IsBlank(record)) continue;
    if (record.cells.size() != names.size()) {
      result.errors.push_back(
          {record.line, 0,
           std::to_string(record.cells.size()) + " cells, " + std::to_string(names.size()) + " expected"});
      continue;
    }
    TRow row;
    ParseRow(record, row, result.errors);
    const std::string key = FieldEncoding<decltype(row.Id)>::KeyText(row.Id);
    if (!keys.insert(key).second) result.errors.push_back({record.line, 1, "Id " + key + " appears twice"});
    contents.rows.push_back(std::move(row));
    result.rowLines.push_back(record.line);
  }
  if (result.errors.empty()) result.contents = std::move(contents);
  return result;
}

// The CSV text of a table: its header rows as stored, then every row in file order.
template <typename TRow>
std::string FormatTableSource(const TableFileContents<TRow>& contents) {
  std::vector<std::vector<std::string>> records = {contents.header.columnNames, contents.header.columnTypes,
                                                   contents.header.keyFlags};
  for (const TRow& row : contents.rows) {
    std::vector<std::string> cells;
    std::apply(
        [&](const auto&... field) {
          (cells.push_back(EncodingOf<decltype(field)>::FormatCell(row.*field.member)), ...);
        },
        TRow::Fields());
    records.push_back(std::move(cells));
  }
  return CsvDocument::Format(records);
}
