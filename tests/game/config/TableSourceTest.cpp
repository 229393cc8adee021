// Table sources (CSV) to table files and back: every shipped table makes the round trip, the
// committed table files follow their sources, and a bad source is reported by line and column.
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "game/config/tables/CsvDocument.h"
#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/TableChecks.h"
#include "game/config/tables/TableSource.h"
#include "game/config/tables/WeaponConfig.h"

using configtest::ConfigTest;

namespace {

// The fixed name T.csv stands in for whatever table is parsed, so the tests can spell out whole
// messages.
std::vector<std::string> ErrorTexts(const std::vector<TableSourceError>& errors) {
  std::vector<std::string> texts;
  for (const auto& error : errors) texts.push_back(FormatTableSourceError("T.csv", error));
  return texts;
}

// Parser and row checks share one error vector, so the result can hold messages of both. A source
// that yields no contents skips the checks and reports only its parse errors.
template <typename TRow>
std::vector<std::string> ExportErrors(const std::string& csv) {
  TableSourceResult<TRow> source = ParseTableSource<TRow>(csv);
  if (source.contents) CheckRows(source.contents->rows, source.rowLines, source.errors);
  return ErrorTexts(source.errors);
}

// Source -> file -> rows, compared with the source's rows; the committed file must be the
// same bytes, and the file printed back as CSV must read as the same rows again.
template <typename TRow>
void ExpectRoundTrip() {
  const std::string name(TRow::TableName);
  SCOPED_TRACE(name);
  TableSourceResult<TRow> source = ParseTableSource<TRow>(configtest::ReadRepoText("data-src/tables/" + name + ".csv"));
  // The contents are dereferenced from here on, so a missing value has to stop the helper. ASSERT
  // returns from this function only, and the caller goes on to the next table.
  ASSERT_TRUE(source.contents) << ::testing::PrintToString(ErrorTexts(source.errors));
  std::vector<TableSourceError> checks;
  CheckRows(source.contents->rows, source.rowLines, checks);
  EXPECT_TRUE(checks.empty()) << ::testing::PrintToString(ErrorTexts(checks));

  const std::vector<std::uint8_t> bytes = WriteTableFile(*source.contents);
  // A source edited without rebuilding its table file fails here. The steps below still run, on
  // the fresh bytes and not on the committed file.
  EXPECT_EQ(bytes, configtest::ReadRepoBytes("data/Config/" + name + ".bytes"))
      << "data/Config/" << name << ".bytes is older than its source; build the config_tables target";

  TableReadResult<TRow> read = ReadTableFile<TRow>(bytes, name);
  ASSERT_TRUE(read.contents) << read.error;
  EXPECT_EQ(read.contents->rows, source.contents->rows);
  EXPECT_EQ(read.contents->header.columnNames, source.contents->header.columnNames);
  EXPECT_EQ(read.contents->header.keyFlags, source.contents->header.keyFlags);

  // Printed from the rows read back, so a value lost in either format shows up below. The text
  // needs all three header rows for the parser to accept it.
  TableSourceResult<TRow> again = ParseTableSource<TRow>(FormatTableSource(*read.contents));
  ASSERT_TRUE(again.contents);
  EXPECT_EQ(again.contents->rows, source.contents->rows);
}

constexpr const char* kDoorHeader =
    "Id,ResName,WaitSceonds,Hp,NpcHp\n"
    "int,string,float,int,int\n"
    "key,,,,\n";

}  // namespace

class TableSourceTest : public ConfigTest {};

TEST_F(TableSourceTest, EveryShippedTableMakesTheRoundTrip) {
  ExpectRoundTrip<DamageConfigItem>();
  ExpectRoundTrip<DoorConfigItem>();
  ExpectRoundTrip<LevelConfigItem>();
  ExpectRoundTrip<WeaponConfigItem>();
}

TEST_F(TableSourceTest, CsvCellsMayBeQuotedAndSpanLines) {
  // The byte order mark has a literal of its own because a hex escape takes in every hex digit
  // after it: \xBF followed directly by the letter a would be one escape too large for a char.
  CsvParseResult csv = CsvDocument::Parse(
      "\xEF\xBB\xBF"
      "a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",x\n\nlast");
  ASSERT_TRUE(csv.error.empty()) << csv.error;
  ASSERT_EQ(csv.records.size(), 4u);
  EXPECT_EQ(csv.records[0].cells, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
  EXPECT_EQ(csv.records[1].cells, (std::vector<std::string>{"two\nlines", "x"}));
  // A blank line is not skipped; it counts as a record with one empty cell.
  EXPECT_EQ(csv.records[2].cells, (std::vector<std::string>{""}));
  EXPECT_EQ(csv.records[3].line, 5);
  EXPECT_EQ(CsvDocument::Parse(CsvDocument::Format({{"1|2", "a,b", "q\"", " pad "}})).records[0].cells,
            (std::vector<std::string>{"1|2", "a,b", "q\"", " pad "}));
}

TEST_F(TableSourceTest, BadSourcesAreReportedByLineAndColumn) {
  struct Case {
    const char* name;
    std::string csv;
    const char* error;
  };
  // Messages read file:line:column, where the column counts cells from 1, so 5:4 is the Hp cell of
  // the second data row. The unclosed quote is the exception: its column 3 counts characters, the
  // quote coming after "1,". Faults of a whole row give no column, and missing header rows give no
  // line either.
  const Case cases[] = {
      {"a renamed column", "Id,ResName,Wait,Hp,NpcHp\nint,string,float,int,int\nkey,,,,\n",
       "T.csv:1:3: column name: 'Wait', expected 'WaitSceonds'"},
      {"a wrong type", "Id,ResName,WaitSceonds,Hp,NpcHp\nint,string,float,float,int\nkey,,,,\n",
       "T.csv:2:4: column type: 'float', expected 'int'"},
      {"Id not flagged", "Id,ResName,WaitSceonds,Hp,NpcHp\nint,string,float,int,int\n,,,,\n",
       "T.csv:3:1: the Id column must be flagged 'key'"},
      {"another column flagged", "Id,ResName,WaitSceonds,Hp,NpcHp\nint,string,float,int,int\nkey,key,,,\n",
       "T.csv:3:2: only the Id column can form the row key"},
      {"the header rows missing", "Id,ResName,WaitSceonds,Hp,NpcHp\n",
       "T.csv: the column names, types and key flags rows are missing"},
      {"an int that is not one", std::string(kDoorHeader) + "1,WoodDoor,0.5,100,100\n2,GlassDoor,0.5,1x,100\n",
       "T.csv:5:4: Hp: '1x' is not an int"},
      {"a float that is not one", std::string(kDoorHeader) + "1,WoodDoor,half,100,100\n",
       "T.csv:4:3: WaitSceonds: 'half' is not a finite float"},
      {"an int out of range", std::string(kDoorHeader) + "1,WoodDoor,0.5,100,3000000000\n",
       "T.csv:4:5: NpcHp: '3000000000' is outside the Int32 range"},
      {"a short row", std::string(kDoorHeader) + "1,WoodDoor,0.5\n", "T.csv:4: 3 cells, 5 expected"},
      {"text that is not UTF-8", std::string(kDoorHeader) + "1,Wood\xFF,0.5,100,100\n",
       "T.csv:4:2: ResName: the text is not valid UTF-8"},
      {"an Id twice", std::string(kDoorHeader) + "1,WoodDoor,0.5,100,100\n1,Other,0.5,100,100\n",
       "T.csv:5:1: Id 1 appears twice"},
      {"an unclosed quote", std::string(kDoorHeader) + "1,\"WoodDoor,0.5,100,100\n",
       "T.csv: line 4, column 3: a quoted cell is never closed"},
      {"a door that cannot break", std::string(kDoorHeader) + "1,WoodDoor,0.5,0,100\n",
       "T.csv:4:4: the player's door needs hit points"},
      {"a door type that does not exist", std::string(kDoorHeader) + "9,WoodDoor,0.5,10,100\n",
       "T.csv:4:1: door type 9 is not between 1 and 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto errors = ExportErrors<DoorConfigItem>(c.csv);
    // Only the case's own message has to be among those reported; further ones do not fail it.
    EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end()) << ::testing::PrintToString(errors);
  }
}

TEST_F(TableSourceTest, DesignChecksCatchWhatTheGameWouldTurnIntoZeros) {
  const std::string levels = "Id,IsCycle,DoorList\nint,int,string\nkey,,\n1,0,1|x\n2,0,\n3,0,1|7\n";
  const auto levelErrors = ExportErrors<LevelConfigItem>(levels);
  EXPECT_EQ(levelErrors,
            (std::vector<std::string>{
                "T.csv:4:3: DoorList: 'x' is not an int", "T.csv:4:3: door type 0 is not between 1 and 5",
                "T.csv:5:3: a level needs at least one door", "T.csv:6:3: door type 7 is not between 1 and 5"}));
  // The row has DamageType 1 and a single value, 10, in OtherDamages, where the check wants two
  // separated by a bar.
  const std::string damage =
      "Id,DamageType,interval,DamageValue,OtherDamages\nint,int,float,float,string\nkey,,,,\n1,1,0.5,10,10\n";
  EXPECT_EQ(ExportErrors<DamageConfigItem>(damage),
            (std::vector<std::string>{"T.csv:4:5: a fire needs two OtherDamages: aligned|not aligned"}));
}
