// The layout of a table file: a header (text, row count, column count, then the column names,
// types and key flags) followed by the rows, each the row type's fields in their fixed order.
// Reading never goes past the end of the bytes; a damaged file yields an error naming the
// file, the row and the byte offset instead of any rows.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/config/tables/TableBytesReader.h"
#include "game/config/tables/TableBytesWriter.h"

struct TableHeader {
  std::string headerText;
  std::int32_t rowCount = 0;
  std::vector<std::string> columnNames;
  std::vector<std::string> columnTypes;
  std::vector<std::string> keyFlags;
};

template <typename TRow>
struct TableFileContents {
  TableHeader header;
  std::vector<TRow> rows;  // in file order
};

template <typename TRow>
struct TableReadResult {
  std::optional<TableFileContents<TRow>> contents;
  std::string error;  // set when contents is empty
};

// Reads the header; false (with the reader failed) on a damaged header or a negative count.
bool ReadTableHeader(TableBytesReader& reader, TableHeader& header);
void WriteTableHeader(TableBytesWriter& writer, const TableHeader& header, std::int32_t rowCount);
// "bad table file <file>: <where>, byte offset <n>: <what>".
std::string FormatTableFileError(std::string_view fileName, std::string_view where, const TableBytesReader& reader);

template <typename TField>
using EncodingOf = typename std::remove_cvref_t<TField>::Encoding;

template <typename TRow>
void ReadTableRow(TableBytesReader& reader, TRow& row) {
  std::apply([&](const auto&... field) { ((row.*field.member = EncodingOf<decltype(field)>::Read(reader)), ...); },
             TRow::Fields());
}

template <typename TRow>
void WriteTableRow(TableBytesWriter& writer, const TRow& row) {
  std::apply([&](const auto&... field) { (EncodingOf<decltype(field)>::Write(writer, row.*field.member), ...); },
             TRow::Fields());
}

template <typename TRow>
TableReadResult<TRow> ReadTableFile(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  TableBytesReader reader(bytes);
  TableFileContents<TRow> contents;
  if (!ReadTableHeader(reader, contents.header))
    return {std::nullopt, FormatTableFileError(fileName, "in the header", reader)};
  // No reserve from the row count: a damaged count must not allocate for rows that are not there.
  for (std::int32_t i = 0; i < contents.header.rowCount; ++i) {
    TRow row;
    ReadTableRow(reader, row);
    if (reader.Failed()) {
      std::string where = "in row " + std::to_string(i + 1) + " of " + std::to_string(contents.header.rowCount);
      return {std::nullopt, FormatTableFileError(fileName, where, reader)};
    }
    contents.rows.push_back(std::move(row));
  }
  return {std::move(contents), {}};
}

// The header's row count is taken from the rows.
template <typename TRow>
std::vector<std::uint8_t> WriteTableFile(const TableFileContents<TRow>& contents) {
  TableBytesWriter writer;
  WriteTableHeader(writer, contents.header, static_cast<std::int32_t>(contents.rows.size()));
  for (const TRow& row : contents.rows) WriteTableRow(writer, row);
  return writer.TakeBytes();
}
