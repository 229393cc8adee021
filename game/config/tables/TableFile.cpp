// The table file header, and the wording of a damaged-file error.
#include "game/config/tables/TableFile.h"

namespace {

// The offset is taken before the read, so the error points at the count itself and not at the
// bytes after it. If the reader has already failed, its first error is kept.
std::int32_t ReadCount(TableBytesReader& reader, const char* what) {
  const std::size_t offset = reader.Offset();
  const std::int32_t count = reader.ReadInt32();
  if (!reader.Failed() && count < 0)
    reader.Fail(offset, std::string(what) + " is negative (" + std::to_string(count) + ")");
  return count;
}

// Stopping on failure bounds the loop: a damaged count of a million ends at the first string that
// does not fit.
void ReadStrings(TableBytesReader& reader, std::int32_t count, std::vector<std::string>& into) {
  for (std::int32_t i = 0; i < count && !reader.Failed(); ++i) into.push_back(reader.ReadString());
}

void WriteStrings(TableBytesWriter& writer, const std::vector<std::string>& strings) {
  for (const std::string& text : strings) writer.WriteString(text);
}

}  // namespace

// One test at the end is enough, since reads after a failure answer zero values. On false the
// header may be partly filled.
bool ReadTableHeader(TableBytesReader& reader, TableHeader& header) {
  header.headerText = reader.ReadString();
  header.rowCount = ReadCount(reader, "the row count");
  const std::int32_t columnCount = ReadCount(reader, "the column count");
  ReadStrings(reader, columnCount, header.columnNames);
  ReadStrings(reader, columnCount, header.columnTypes);
  ReadStrings(reader, columnCount, header.keyFlags);
  return !reader.Failed();
}

// Only the number of names is written, so types and key flags must be equally long or the reader
// loses its place.
void WriteTableHeader(TableBytesWriter& writer, const TableHeader& header, std::int32_t rowCount) {
  writer.WriteString(header.headerText);
  writer.WriteInt32(rowCount);
  writer.WriteInt32(static_cast<std::int32_t>(header.columnNames.size()));
  WriteStrings(writer, header.columnNames);
  WriteStrings(writer, header.columnTypes);
  WriteStrings(writer, header.keyFlags);
}

// Only meaningful once the reader has failed.
std::string FormatTableFileError(std::string_view fileName, std::string_view where, const TableBytesReader& reader) {
  return "bad table file " + std::string(fileName) + ": " + std::string(where) + ", byte offset " +
         std::to_string(reader.ErrorOffset()) + ": " + reader.Error() + "; the table is rejected";
}
