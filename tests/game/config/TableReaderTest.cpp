// Reading well-formed table files: row keys from the header's key flags, duplicates, lookups
// and the managers that hold the loaded tables.
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/Language.h"
#include "game/config/tables/LevelConfig.h"

using configtest::ConfigTest;
using configtest::Header;
using configtest::TableBytes;

namespace {

// Rows shared by most tests here, with their values in the order of kLevelNames. Their ids differ,
// so a duplicate can only come from how the header forms the key.
const std::vector<LevelConfigItem> kLevels = {{1, 0, "1"}, {2, 1, "1|2"}, {3, 0, "2|3"}};
// The name "Id" matters: only a column with that name and the flag "key" contributes to a row's
// key.
const std::vector<std::string> kLevelNames = {"Id", "IsCycle", "DoorList"};

std::vector<std::string> Keys(const LevelConfig& table) { return table.GetKeyList(); }

}  // namespace

class TableReaderTest : public ConfigTest {};

TEST_F(TableReaderTest, KeysRowsByTheIdFlaggedKey) {
  // Names and flags belong together by position, so "key" marks Id here. The bytes come from the
  // table writer, which makes this a round trip, and the true asks Create to read the rows at
  // once.
  auto table = LevelConfig::Create(TableBytes(Header(kLevelNames, {"key", "", ""}), kLevels), true);
  EXPECT_EQ(Keys(*table), (std::vector<std::string>{"1", "2", "3"}));
  ASSERT_NE(table->GetColume("2"), nullptr);
  EXPECT_EQ(*table->GetColume("2"), kLevels[1]);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

// Without an "Id" column flagged "key" every row gets the empty key: the first row is stored,
// every further row is reported as a duplicate and its key still listed.
TEST_F(TableReaderTest, RowsWithoutAKeyColumnShareTheEmptyKey) {
  struct Case {
    const char* name;
    TableHeader header;
  };
  // The last case has no columns at all, yet its rows are still read: the row type fixes their
  // layout, and the header serves to form the keys.
  const Case cases[] = {
      {"no column flagged", Header(kLevelNames, {"", "", ""})},
      {"Id not flagged, another column flagged", Header(kLevelNames, {"", "key", "key"})},
      {"column count 0", Header({}, {})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared by all cases, so without this the count of 4 below would fail from the
    // second case on.
    log.Clear();
    auto table = LevelConfig::Create(TableBytes(c.header, kLevels), true);
    // The key list grows by one for each row read, even for a rejected row, so it can be longer
    // than the dictionary.
    EXPECT_EQ(Keys(*table), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(table->GetDataDic().Count(), 1u);
    EXPECT_EQ(*table->GetColume(""), kLevels[0]);
    // Rows 2 and 3 are the duplicates, and each logs two errors.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 4u);  // the message and the failure, twice
    EXPECT_TRUE(log.Contains("error when loading table : LevelConfig, colName : "));
  }
}

TEST_F(TableReaderTest, ColumnTypesDoNotChangeHowRowsAreRead) {
  auto table =
      LevelConfig::Create(TableBytes(Header(kLevelNames, {"key", "", ""}, {"what", "", "ever"}), kLevels), true);
  ASSERT_NE(table->GetColume("3"), nullptr);
  EXPECT_EQ(table->GetColume("3")->DoorList, "2|3");
}

TEST_F(TableReaderTest, EveryIdColumnFlaggedKeyAddsAPiece) {
  // A row has a single Id value, and both flagged columns take it. The pieces are joined as text
  // with a plus sign, so row 2 gets "2+2" and not 4.
  auto table = LevelConfig::Create(TableBytes(Header({"Id", "Id", "DoorList"}, {"key", "key", ""}), kLevels), true);
  EXPECT_EQ(Keys(*table), (std::vector<std::string>{"1+1", "2+2", "3+3"}));
}

TEST_F(TableReaderTest, KeysAreDecimalIntsOrTheTextItself) {
  auto levels = LevelConfig::Create(
      TableBytes(Header(kLevelNames, {"key", "", ""}), std::vector<LevelConfigItem>{{-5, 0, ""}}), true);
  EXPECT_EQ(Keys(*levels), (std::vector<std::string>{"-5"}));
  // A text key keeps its surrounding spaces, so the table has to be asked for " Play " exactly as
  // stored.
  auto texts = Language::Create(
      TableBytes(Header({"Id", "ChineseSimplified", "English", "Japanese"}, {"key", "", "", ""}),
                 std::vector<LanguageItem>{{" Play ", "开始", "Play", "スタート", "", "", "", "", "", "", "", ""}}),
      true);
  ASSERT_NE(texts->GetColume(" Play "), nullptr);
  EXPECT_EQ(texts->GetColume(" Play ")->Japanese, "スタート");
}

TEST_F(TableReaderTest, ADuplicateKeyKeepsTheFirstRowAndListsTheKeyTwice) {
  const std::vector<DoorConfigItem> doors = {{3, "BrickWall", 0.5f, 100, 80}, {3, "Other", 1.0f, 1, 1}};
  auto table = DoorConfig::Create(
      TableBytes(Header({"Id", "ResName", "WaitSceonds", "Hp", "NpcHp"}, {"key", "", "", "", ""}), doors), true);
  // The rejected second row still leaves its key in the list, so the list's length is no row
  // count.
  EXPECT_EQ(table->GetKeyList(), (std::vector<std::string>{"3", "3"}));
  EXPECT_EQ(table->GetColume("3")->ResName, "BrickWall");
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "error when loading table : DoorConfig, colName : 3"));
}

TEST_F(TableReaderTest, AMissingKeyLogsTheTablesLookupMessage) {
  auto table = LevelConfig::Create(TableBytes(Header(kLevelNames, {"key", "", ""}), kLevels), true);
  // A failed lookup answers null and logs an error as well, so probing for a key that may be
  // absent is not silent.
  EXPECT_EQ(table->GetColume("9"), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "fail to get data from LevelConfig , the key = 9!!"));
}

TEST_F(TableReaderTest, CreateWithoutInitIsEmptyAndClearDataEmptiesBoth) {
  const auto bytes = TableBytes(Header(kLevelNames, {"key", "", ""}), kLevels);
  // With false, Create returns a usable table object but leaves the bytes unread.
  EXPECT_EQ(LevelConfig::Create(bytes, false)->GetDataDic().Count(), 0u);
  auto table = LevelConfig::Create(bytes, true);
  table->ClearData();
  EXPECT_TRUE(table->GetKeyList().empty());
  EXPECT_TRUE(table->GetDataDic().Empty());
}

TEST_F(TableReaderTest, TheManagerFindsIdsWithSurroundingSpaces) {
  // The manager keeps its table in static state, which is why the test clears it again at the end.
  LevelConfigMgr::InitData(TableBytes(Header(kLevelNames, {"key", "", ""}), kLevels));
  ASSERT_NE(LevelConfigMgr::GetDataItemById(" 3 "), nullptr);
  EXPECT_EQ(LevelConfigMgr::GetDataItemById("\t3\n")->Id, 3);
  EXPECT_EQ(LevelConfigMgr::GetDataItemById(" 4 "), nullptr);
  // The logged key has no spaces, which shows that the manager trims the id before it asks the
  // table.
  EXPECT_TRUE(log.Contains("fail to get data from LevelConfig , the key = 4!!"));

  LevelConfigMgr::Clear();
  EXPECT_EQ(LevelConfigMgr::GetData(), nullptr);
  // With no table held, the lookup answers null even for an id that was found before.
  EXPECT_EQ(LevelConfigMgr::GetDataItemById("3"), nullptr);
}

TEST_F(TableReaderTest, BytesAfterTheLastRowAreNotRead) {
  auto bytes = TableBytes(Header(kLevelNames, {"key", "", ""}), kLevels);
  // The six extra bytes would make a broken fourth row, but reading stops after the third and
  // reports nothing.
  bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  auto table = LevelConfig::Create(bytes, true);
  EXPECT_EQ(table->GetDataDic().Count(), 3u);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}
