// Text form of table cells in the table sources: strict, so a typo is reported instead of
// silently becoming 0 in the game.
#include "game/config/tables/TableField.h"

#include <charconv>
#include <cmath>

#include "game/config/tables/Utf8.h"

// Each ParseCell returns an empty string on success and otherwise the problem, to which the source
// parser adds line and column; FormatCell goes the other way for the CSV text. Numbers ignore the
// locale and must use up the whole cell, so "12x", " 12" and "+12" are all refused.
std::string FieldEncoding<int>::ParseCell(std::string_view cell, int& value) {
  if (cell.empty()) return "empty cell, an int is expected";
  const char* end = cell.data() + cell.size();
  auto [ptr, ec] = std::from_chars(cell.data(), end, value);
  if (ec == std::errc::result_out_of_range) return "'" + std::string(cell) + "' is outside the Int32 range";
  // Digits followed by other text have already stored a number: "1.5" leaves 1 in value, so only
  // the returned text tells success.
  if (ec != std::errc() || ptr != end) return "'" + std::string(cell) + "' is not an int";
  return {};
}

std::string FieldEncoding<int>::FormatCell(int value) { return std::to_string(value); }

std::string FieldEncoding<float>::ParseCell(std::string_view cell, float& value) {
  if (cell.empty()) return "empty cell, a float is expected";
  const char* end = cell.data() + cell.size();
  auto [ptr, ec] = std::from_chars(cell.data(), end, value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which isfinite then refuses; "1e99" fails earlier
  // through ec.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return "'" + std::string(cell) + "' is not a finite float";
  }
  return {};
}

std::string FieldEncoding<float>::FormatCell(float value) {
  char text[32];
  auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, ec == std::errc() ? ptr : text);
}

std::string FieldEncoding<std::string>::ParseCell(std::string_view cell, std::string& value) {
  // Unlike the numbers, an empty cell passes and gives an empty text.
  if (!Utf8::IsValid(cell)) return "the text is not valid UTF-8";
  value = std::string(cell);
  return {};
}
