// How one column of a table row is stored: the three cell encodings (Int32, Single, String)
// with their type names, their binary form, and their text form in the table sources, and
// the field list through which every row names its columns in their fixed file order.
#pragma once
#include <string>
#include <string_view>

#include "game/config/tables/TableBytesReader.h"
#include "game/config/tables/TableBytesWriter.h"

template <typename TValue>
struct FieldEncoding;

template <>
struct FieldEncoding<int> {
  static constexpr std::string_view TypeName = "int";
  static int Read(TableBytesReader& reader) { return reader.ReadInt32(); }
  static void Write(TableBytesWriter& writer, int value) { writer.WriteInt32(value); }
  // A source cell: an optional minus sign and decimal digits, within Int32. Empty on success,
  // otherwise what is wrong with the cell.
  static std::string ParseCell(std::string_view cell, int& value);
  static std::string FormatCell(int value);
  static std::string KeyText(int value) { return std::to_string(value); }
};

template <>
struct FieldEncoding<float> {
  static constexpr std::string_view TypeName = "float";
  static float Read(TableBytesReader& reader) { return reader.ReadSingle(); }
  static void Write(TableBytesWriter& writer, float value) { writer.WriteSingle(value); }
  // A source cell: a finite decimal number written with a point, exponent allowed.
  static std::string ParseCell(std::string_view cell, float& value);
  // The shortest text that reads back to the same float.
  static std::string FormatCell(float value);
};

template <>
struct FieldEncoding<std::string> {
  static constexpr std::string_view TypeName = "string";
  static std::string Read(TableBytesReader& reader) { return reader.ReadString(); }
  static void Write(TableBytesWriter& writer, const std::string& value) { writer.WriteString(value); }
  // Any UTF-8 text.
  static std::string ParseCell(std::string_view cell, std::string& value);
  static std::string FormatCell(const std::string& value) { return value; }
  static std::string KeyText(const std::string& value) { return value; }
};

template <typename TRow, typename TValue>
struct TableField {
  using Value = TValue;
  using Encoding = FieldEncoding<TValue>;
  std::string_view name;
  TValue TRow::*member;
};

template <typename TRow, typename TValue>
constexpr TableField<TRow, TValue> Field(std::string_view name, TValue TRow::*member) {
  return {name, member};
}
