// Comma-separated text as spreadsheets write it: quoted cells may hold commas, quotes (doubled)
// and line breaks; CRLF or LF line ends; an optional UTF-8 byte-order mark. Each record keeps
// the line it starts on, so errors can point at the source.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
  int line = 0;  // 1-based line of the record's first character
  std::vector<std::string> cells;
};

struct CsvParseResult {
  std::vector<CsvRecord> records;
  std::string error;  // "line L, column C: ..." when the text is malformed; records are then empty
};

class CsvDocument {
 public:
  static CsvParseResult Parse(std::string_view text);
  // One line per record, LF line ends; cells quoted only where they must be.
  static std::string Format(const std::vector<std::vector<std::string>>& records);
};
