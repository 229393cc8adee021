// Checks of a table source's three header rows against the row type's fields.
#include "game/config/tables/TableSource.h"

std::string FormatTableSourceError(std::string_view fileName, const TableSourceError& error) {
  std::string text(fileName);
  if (error.line > 0) text += ":" + std::to_string(error.line);
  if (error.column > 0) text += ":" + std::to_string(error.column);
  return text + ": " + error.what;
}

namespace TableSourceDetail {

namespace {

// A wrong width gives a single error and ends the check, because the loop indexes both lists by
// the expected size.
void CheckRow(const CsvRecord& record, const std::vector<std::string>& expected, const char* what,
              std::vector<TableSourceError>& errors) {
  if (record.cells.size() != expected.size()) {
    errors.push_back({record.line, 0,
                      std::string(what) + ": " + std::to_string(record.cells.size()) + " columns, " +
                          std::to_string(expected.size()) + " expected"});
    return;
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (record.cells[i] != expected[i]) {
      errors.push_back({record.line, static_cast<int>(i + 1),
                        std::string(what) + ": '" + record.cells[i] + "', expected '" + expected[i] + "'"});
    }
  }
}

}  // namespace

void CheckHeader(const std::vector<CsvRecord>& records, const std::vector<std::string>& names,
                 const std::vector<std::string>& types, std::vector<TableSourceError>& errors) {
  if (records.size() < static_cast<std::size_t>(kHeaderRows)) {
    errors.push_back({0, 0, "the column names, types and key flags rows are missing"});
    // The rows are indexed 0 to 2 below, so a shorter file must stop here.
    return;
  }
  // Both rows are checked even if the first fails, so one pass reports wrong names and wrong types
  // together.
  CheckRow(records[0], names, "column name", errors);
  CheckRow(records[1], types, "column type", errors);
  const CsvRecord& flags = records[2];
  if (flags.cells.size() != names.size()) {
    errors.push_back({flags.line, 0,
                      "key flags: " + std::to_string(flags.cells.size()) + " columns, " + std::to_string(names.size()) +
                          " expected"});
    return;
  }
  // Without the flag the game keys every row by the empty text and keeps only the first one.
  if (flags.cells[0] != "key") errors.push_back({flags.line, 1, "the Id column must be flagged 'key'"});
  // Starts at the second column; a flag there other than "key" passes unreported.
  for (std::size_t i = 1; i < flags.cells.size(); ++i) {
    if (flags.cells[i] == "key") {
      errors.push_back({flags.line, static_cast<int>(i + 1), "only the Id column can form the row key"});
    }
  }
}

}  // namespace TableSourceDetail
