// Cell conversions; the parsers are locale independent so a table reads the same everywhere.
#include "game/config/tables/ConfigConvert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Turns text cells into numbers, lists and vectors without ever reporting an error: what cannot be
// read becomes 0. A single number is trimmed, loses its sign and must then parse to its last
// character. Lists are split first and each piece goes through that same number path, while
// bracketed cells are cut into groups whose insides are read as lists.
std::string_view TrimWhite(std::string_view text) {
  constexpr std::string_view kWhite = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

// Splits off a leading sign; from_chars takes '-' only, and never a '+'.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

// Demands that the parser stops exactly at the end, so "12a" fails instead of giving 12; a number
// too large for TNumber fails as well.
template <typename TNumber>
bool ParseWhole(std::string_view text, TNumber& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<TNumber>) {
    result = std::from_chars(text.data(), end, value, std::chars_format::general);
  } else {
    result = std::from_chars(text.data(), end, value);
  }
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

int ConfigConvert::ConvertToInt(std::string_view value) {
  std::string_view text = TrimWhite(value);
  const bool negative = TakeSign(text);
  // Refuses a second sign: from_chars would accept the '-' left over from "+-5".
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
  // Wider than int, because the magnitude of -2147483648 does not fit in an int; the range is
  // checked once the sign is back on.
  long long magnitude = 0;
  if (!ParseWhole(text, magnitude)) return 0;
  const long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return 0;
  return static_cast<int>(signedValue);
}

float ConfigConvert::ConvertToFloat(std::string_view value) {
  std::string_view text = TrimWhite(value);
  const bool negative = TakeSign(text);
  // Only a second sign is refused here, not a leading point, so ".5" reads as 0.5.
  if (text.empty() || text[0] == '+' || text[0] == '-') return 0;
  float magnitude = 0;
  // from_chars also accepts "inf" and "nan", which the finite check turns into 0.
  if (!ParseWhole(text, magnitude) || !std::isfinite(magnitude)) return 0;
  return negative ? -magnitude : magnitude;
}

std::vector<std::string> ConfigConvert::ConvertToStringArray(std::string_view value) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Runs one step past the last character so that the final piece is stored too: "1||2" gives "1",
  // "" and "2", and an empty text gives one empty piece.
  for (std::size_t i = 0; i <= value.size(); ++i) {
    const bool atSeparator =
        i < value.size() && std::find(splitChars.begin(), splitChars.end(), value[i]) != splitChars.end();
    if (i == value.size() || atSeparator) {
      pieces.emplace_back(value.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

// Pieces that do not parse keep their place as 0, so "4,,6" gives 4, 0, 6 and later positions do
// not shift.
template <typename TNumber, TNumber (*Parse)(std::string_view)>
std::vector<TNumber> ConfigConvert::ConvertToNumberArray(std::string_view value) {
  if (value.empty()) return {};
  std::vector<std::string> pieces = ConvertToStringArray(value);
  if (pieces.size() == 1 && pieces[0].empty()) return {};
  std::vector<TNumber> numbers;
  numbers.reserve(pieces.size());
  for (const std::string& piece : pieces) numbers.push_back(Parse(piece));
  return numbers;
}

std::vector<int> ConfigConvert::ConvertToIntArray(std::string_view value) {
  return ConvertToNumberArray<int, &ConvertToInt>(value);
}

std::vector<float> ConfigConvert::ConvertToFloatArray(std::string_view value) {
  return ConvertToNumberArray<float, &ConvertToFloat>(value);
}

platform::Vector3 ConfigConvert::ConvertToVector3(std::string_view value) {
  const std::vector<float> numbers = ConvertToFloatArray(value);
  auto at = [&](std::size_t i) { return i < numbers.size() ? numbers[i] : 0.0f; };
  return {at(0), at(1), at(2)};
}

// "[1|2][3]" gives "1|2" and "3"; text outside brackets is skipped and a '[' that is never closed
// ends the search. Groups do not nest: "[a[b]" gives "a[b". The results are views into `value`, so
// they are valid only as long as its text.
std::vector<std::string_view> ConfigConvert::BracketGroups(std::string_view value) {
  std::vector<std::string_view> groups;
  std::size_t open = value.find('[');
  while (open != std::string_view::npos) {
    const std::size_t close = value.find(']', open + 1);
    if (close == std::string_view::npos) break;
    groups.push_back(value.substr(open + 1, close - open - 1));
    open = value.find('[', close + 1);
  }
  return groups;
}

std::vector<std::vector<std::string>> ConfigConvert::ConvertToMultiDimensionalArray(std::string_view value) {
  std::vector<std::vector<std::string>> result;
  for (std::string_view group : BracketGroups(value)) result.push_back(ConvertToStringArray(group));
  return result;
}

// An empty "[]" gives an empty list here, whereas the string version gives a list with one empty
// string.
std::vector<std::vector<int>> ConfigConvert::ConvertToMultiDimensionalIntArray(std::string_view value) {
  std::vector<std::vector<int>> result;
  for (std::string_view group : BracketGroups(value)) result.push_back(ConvertToIntArray(group));
  return result;
}
