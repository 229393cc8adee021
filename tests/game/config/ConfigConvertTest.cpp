// Text cells into numbers, lists and vectors.
#include <climits>

#include <gtest/gtest.h>

#include "game/config/tables/ConfigConvert.h"

// Feeds literal cells to the ConfigConvert functions and compares each result exactly; the tests
// share no state. A scalar cell that is not wholly a number gives 0 instead of an error or a
// partial value. Lists are cut at separators first, and an unreadable piece keeps its place as 0,
// so later entries do not shift. Vectors and bracketed lists are checked the same way, down to
// cells with too few, too many or no values.
TEST(ConfigConvertTest, IntsParseDecimalWithSignAndWhiteSpaceElseZero) {
  const std::pair<const char*, int> cases[] = {
      {"42", 42},
      {" -7 ", -7},
      {"+3", 3},
      {"\t12\r\n", 12},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", 0},
      {"99999999999999999999", 0},
      {"x", 0},
      {"", 0},
      {"3.5", 0},
      {"1 2", 0},
      {"+-1", 0},
      {"0x10", 0},
  };
  // Only surrounding white space is forgiven: "3.5" and "1 2" give 0, not 3 or 1. One past INT_MAX
  // also gives 0 and is neither clamped nor wrapped.
  for (const auto& [cell, expected] : cases)
    EXPECT_EQ(ConfigConvert::ConvertToInt(cell), expected) << "'" << cell << "'";
}

TEST(ConfigConvertTest, FloatsParseDecimalFractionsElseZero) {
  const std::pair<const char*, float> cases[] = {
      {"1.5", 1.5f}, {" -2.25 ", -2.25f}, {"+0.5", 0.5f}, {".5", 0.5f}, {"1e3", 1000.0f}, {"7", 7.0f}, {"abc", 0},
      {"", 0},       {"1,5", 0},          {"inf", 0},     {"nan", 0},   {"1e50", 0},
  };
  // Exact comparison works because the expected values have exact float forms. "1e50" is too large
  // for a float and gives 0, not infinity.
  for (const auto& [cell, expected] : cases)
    EXPECT_EQ(ConfigConvert::ConvertToFloat(cell), expected) << "'" << cell << "'";
}

TEST(ConfigConvertTest, StringArraysSplitAtEverySeparatorKeepingEmptyPieces) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(ConfigConvert::ConvertToStringArray("1,,2"), (Pieces{"1", "", "2"}));
  EXPECT_EQ(ConfigConvert::ConvertToStringArray("a|b;c,d"), (Pieces{"a", "b", "c", "d"}));
  // A text with n separators gives n + 1 pieces, so an empty text is still one empty piece.
  EXPECT_EQ(ConfigConvert::ConvertToStringArray(""), (Pieces{""}));
  EXPECT_EQ(ConfigConvert::ConvertToStringArray("|"), (Pieces{"", ""}));
}

TEST(ConfigConvertTest, NumberArraysHaveOnePerPieceAndNoneForAnEmptyCell) {
  using Ints = std::vector<int>;
  EXPECT_EQ(ConfigConvert::ConvertToIntArray("1|2;3,4"), (Ints{1, 2, 3, 4}));
  // Number lists differ from string lists here: an empty cell gives no entry, while the single
  // space below is a piece and gives one 0.
  EXPECT_EQ(ConfigConvert::ConvertToIntArray(""), Ints{});
  EXPECT_EQ(ConfigConvert::ConvertToIntArray("5,x"), (Ints{5, 0}));
  EXPECT_EQ(ConfigConvert::ConvertToIntArray("1,,2"), (Ints{1, 0, 2}));
  EXPECT_EQ(ConfigConvert::ConvertToIntArray(" "), Ints{0});
  EXPECT_EQ(ConfigConvert::ConvertToFloatArray("10|4"), (std::vector<float>{10.0f, 4.0f}));
  EXPECT_EQ(ConfigConvert::ConvertToFloatArray(""), std::vector<float>{});
}

TEST(ConfigConvertTest, Vector3TakesTheFirstThreeNumbers) {
  // Missing components are filled with 0, and a fourth number is dropped.
  EXPECT_EQ(ConfigConvert::ConvertToVector3("1,2"), platform::Vector3(1, 2, 0));
  EXPECT_EQ(ConfigConvert::ConvertToVector3("1|2|3|4"), platform::Vector3(1, 2, 3));
  EXPECT_EQ(ConfigConvert::ConvertToVector3(""), platform::Vector3(0, 0, 0));
}

TEST(ConfigConvertTest, MultiDimensionalArraysTakeEachBracketGroup) {
  using IntLists = std::vector<std::vector<int>>;
  using TextLists = std::vector<std::vector<std::string>>;
  EXPECT_EQ(ConfigConvert::ConvertToMultiDimensionalIntArray("[1,2][3]"), (IntLists{{1, 2}, {3}}));
  // An empty group counts as one list without entries; text without brackets, as in the next
  // check, gives no list at all.
  EXPECT_EQ(ConfigConvert::ConvertToMultiDimensionalIntArray("[]"), (IntLists{{}}));
  EXPECT_EQ(ConfigConvert::ConvertToMultiDimensionalIntArray("1,2"), IntLists{});
  // The shortest text up to the next ']': a '[' inside a group belongs to it.
  EXPECT_EQ(ConfigConvert::ConvertToMultiDimensionalArray("x[a|b] [c[d]e] [f"), (TextLists{{"a", "b"}, {"c[d"}}));
}
