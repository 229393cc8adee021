// A small CSV reader and writer in the common spreadsheet dialect.
#include "game/config/tables/CsvDocument.h"

namespace {

// Reads CSV text in one forward pass and writes records back as text. Run loops over records,
// ReadRecord over the cells of one, and ReadCell chooses between plain and quoted cells; all share
// one position with its line and column. A failure records its message and returns false up to
// Run, which then discards the records read so far.
class CsvParser {
 public:
  explicit CsvParser(std::string_view text) : text_(text) {
    // Left in place, the byte-order mark would become part of the first cell, or make a quoted
    // first cell fail as a quote inside an unquoted one.
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
  }

  CsvParseResult Run() {
    CsvParseResult result;
    // A line break at the very end starts no further record, but a blank line in between gives a
    // record with one empty cell.
    while (pos_ < text_.size()) {
      CsvRecord record;
      // Taken before the cells are read, as a quoted cell may move line_ on.
      record.line = line_;
      if (!ReadRecord(record.cells)) {
        result.error = error_;
        result.records.clear();
        return result;
      }
      result.records.push_back(std::move(record));
    }
    return result;
  }

 private:
  bool ReadRecord(std::vector<std::string>& cells) {
    while (true) {
      std::string cell;
      if (!ReadCell(cell)) return false;
      cells.push_back(std::move(cell));
      // Tested after the push, so "a," at the end of the text still yields its second, empty cell.
      if (pos_ >= text_.size()) return true;
      const char c = text_[pos_];
      if (c == ',') {
        Advance();
        continue;
      }
      SkipLineEnd();
      return true;
    }
  }

  bool ReadCell(std::string& cell) {
    if (pos_ < text_.size() && text_[pos_] == '"') return ReadQuotedCell(cell);
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') {
      if (text_[pos_] == '"') return Fail("a quote inside an unquoted cell");
      cell += text_[pos_];
      Advance();
    }
    return true;
  }

  bool ReadQuotedCell(std::string& cell) {
    const int startLine = line_, startColumn = column_;
    Advance();
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '"') {
        // A doubled quote stands for one quote, so "a""b" in quotes reads as a"b; a single one
        // closes the cell.
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          cell += '"';
          Advance();
          Advance();
          continue;
        }
        Advance();
        if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') {
          return Fail("text after the closing quote of a cell");
        }
        return true;
      }
      cell += c;
      Advance();
    }
    // The scan has run to the end of the text, so the position goes back to the opening quote for
    // the message.
    line_ = startLine;
    column_ = startColumn;
    return Fail("a quoted cell is never closed");
  }

  void SkipLineEnd() {
    if (text_[pos_] == '\r') Advance();
    if (pos_ < text_.size() && text_[pos_] == '\n') Advance();
  }

  void Advance() {
    const char c = text_[pos_++];
    // In a CRLF pair only the LF counts, so the line rises once; a CR on its own counts as a line
    // end.
    if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
  }

  bool Fail(const std::string& what) {
    error_ = "line " + std::to_string(line_) + ", column " + std::to_string(column_) + ": " + what;
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  std::string error_;
};

// Commas, quotes and line breaks would split or break the cell when read back. Spaces at either
// end are quoted too, although Parse keeps them either way.
bool NeedsQuotes(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") != std::string::npos) return true;
  return !cell.empty() && (cell.front() == ' ' || cell.back() == ' ');
}

}  // namespace

CsvParseResult CsvDocument::Parse(std::string_view text) { return CsvParser(text).Run(); }

std::string CsvDocument::Format(const std::vector<std::vector<std::string>>& records) {
  std::string text;
  for (const auto& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (i > 0) text += ',';
      const std::string& cell = record[i];
      if (!NeedsQuotes(cell)) {
        text += cell;
        continue;
      }
      text += '"';
      for (char c : cell) {
        if (c == '"') text += '"';
        text += c;
      }
      text += '"';
    }
    text += '\n';
  }
  return text;
}
