// Conversions of text cells into numbers, lists and vectors. Lists are split at any of
// '|', ';' and ','; a number that does not parse becomes 0, as the design data expects.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

class ConfigConvert {
 public:
  static constexpr std::array<char, 3> splitChars = {'|', ';', ','};

  // A decimal integer, optional sign, white space around it allowed; 0 otherwise.
  static int ConvertToInt(std::string_view value);
  // A decimal number with an optional point and exponent, optional sign, white space around it
  // allowed; 0 otherwise (also for infinities and numbers beyond the float range).
  static float ConvertToFloat(std::string_view value);
  // Every piece between separators, empty pieces included.
  static std::vector<std::string> ConvertToStringArray(std::string_view value);
  // Empty for an empty cell; otherwise one number per piece.
  static std::vector<int> ConvertToIntArray(std::string_view value);
  static std::vector<float> ConvertToFloatArray(std::string_view value);
  // The first three numbers of the cell; a missing one counts as 0.
  static platform::Vector3 ConvertToVector3(std::string_view value);
  // One list per "[...]" group: each text between a '[' and the next ']', left to right.
  static std::vector<std::vector<std::string>> ConvertToMultiDimensionalArray(std::string_view value);
  static std::vector<std::vector<int>> ConvertToMultiDimensionalIntArray(std::string_view value);

 private:
  template <typename TNumber, TNumber (*Parse)(std::string_view)>
  static std::vector<TNumber> ConvertToNumberArray(std::string_view value);
  static std::vector<std::string_view> BracketGroups(std::string_view value);
};
