// The shipped tables with one byte changed: every byte of each of the four files, to a few
// values each. Each damaged set either is refused at the hand-over, naming the damaged file
// (and, for a value, its row and field), or gives a config the game can play: every level it
// can reach has doors with their rules, hit points and tools. Values broken on purpose are
// named with their row and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "ConfigTestSupport.h"
#include "game/config/DamageConfigDataMgr.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"

using configtest::ConfigTest;

namespace {

using Tables = std::map<std::string, std::vector<std::uint8_t>>;

Tables ShippedTables() {
  Tables tables;
  for (const auto& [name, reader] : DataInitTab::dataInitFuncTab)
    tables[name] = configtest::ReadRepoBytes("data/" + TableTexts::TableFilePath(name));
  return tables;
}

// The start-up's path: every reader, then the hand-over into the typed managers.
bool Load(const Tables& tables, std::vector<std::string>& failedFiles) {
  for (const auto& [name, reader] : DataInitTab::dataInitFuncTab) reader(tables.at(name));
  return GameConfig::InitFromTables(&failedFiles);
}

// What the game asks of the config while it plays: empty when all of it answers.
std::string WhatTheGameCannotPlay() {
  const auto levels = GameConfig::Get<LevelConfigDataMgr>();
  const auto doors = GameConfig::Get<DoorConfigDataMgr>();
  const auto damage = GameConfig::Get<DamageConfigDataMgr>();
  const auto tools = GameConfig::Get<WeaponConfigDataMgr>();
  for (int index = 1; index <= levels->Count() + levels->CycleCount() + 1; ++index) {
    const auto level = levels->GetLevelConfig(index);
    if (!level) return "no level at index " + std::to_string(index);
    if (level->Doors.empty()) return "level " + std::to_string(level->Id) + " has no door";
    for (int type : level->Doors) {
      const std::string door = "door type " + std::to_string(type);
      const auto row = doors->GetConfig(static_cast<EDoorType>(type));
      const auto rule = damage->GetConfig(static_cast<EDoorType>(type));
      if (!row || !rule) return door + " has no door or damage row";
      if (row->Hp <= 0 || row->NpcHp <= 0 || !std::isfinite(row->OpenWait) || row->OpenWait < 0)
        return door + " values";
      if (!std::isfinite(rule->Interval) || rule->Interval <= 0 || !std::isfinite(rule->Damage) || rule->Damage <= 0)
        return door + " damage values";
      if (rule->DamageType == EDamageType::FireDot && rule->Damages.size() < 2) return door + " fire damages";
      try {
        const auto offer = tools->GetRandomConfigs(static_cast<EDoorType>(type));
        if (std::find(offer.begin(), offer.end(), tools->GetConfig(static_cast<EDoorType>(type))) == offer.end())
          return door + ": the offer lacks the fitting tool";
      } catch (const std::exception& e) {
        return door + ": " + e.what();
      }
    }
  }
  return {};
}

}  // namespace

class TableByteChangeTest : public ConfigTest {};

TEST_F(TableByteChangeTest, AnyChangedByteIsRefusedNamingTheFileOrLeavesAPlayableConfig) {
  const Tables shipped = ShippedTables();
  std::vector<std::string> failed;
  ASSERT_TRUE(Load(shipped, failed));
  ASSERT_EQ(WhatTheGameCannotPlay(), "");
  for (const auto& [name, bytes] : shipped) {
    const std::string file = TableTexts::TableFilePath(name);
    int refused = 0, accepted = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      for (std::uint8_t change : {0x01, 0x80, 0xFF}) {
        Tables damaged = shipped;
        damaged[name][at] ^= change;
        SCOPED_TRACE(file + " byte " + std::to_string(at) + " ^ " + std::to_string(change));
        log.Clear();
        failed.clear();
        if (Load(damaged, failed)) {
          ++accepted;
          ASSERT_EQ(WhatTheGameCannotPlay(), "");
        } else {
          ++refused;
          ASSERT_EQ(failed, std::vector<std::string>{file});
          ASSERT_TRUE(log.Contains(platform::LogLevel::Error, "bad table file " + file + ": "));
        }
      }
    }
    std::printf("%s: %zu bytes, %d changes refused, %d loaded\n", file.c_str(), bytes.size(), refused, accepted);
  }
}

// A value the row reader takes but the game cannot use: the log names the row and the field.
TEST_F(TableByteChangeTest, ABrokenValueIsNamedWithItsRowAndField) {
  struct Case {
    const char* table;
    const char* after;  // the text in the row before the changed value
    std::size_t skip;   // bytes from the end of that text to the value
    std::vector<std::uint8_t> value;
    const char* says;
  };
  const float nan = std::nanf("");
  std::uint8_t nanBytes[4];
  std::memcpy(nanBytes, &nan, 4);
  const Case cases[] = {
      {"DoorConfig", "GlassDoor", 4, {0, 0, 0, 0}, "row 2 (Id 2), field Hp: the player's door needs hit points"},
      {"DoorConfig",
       "BrickWall",
       8,
       {0xF6, 0xFF, 0xFF, 0xFF},
       "row 3 (Id 3), field NpcHp: the rival's door needs hit points"},
      {"DoorConfig",
       "WoodDoor",
       0,
       {nanBytes[0], nanBytes[1], nanBytes[2], nanBytes[3]},
       "row 1 (Id 1), field WaitSceonds"},
      {"WeaponConfig", "axe_attack", 0, {9, 0, 0, 0}, "row 3 (Id 9), field Id: tool type 9 is not between 1 and 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Tables tables = ShippedTables();
    std::vector<std::uint8_t>& bytes = tables[c.table];
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t at = text.find(c.after) + std::strlen(c.after) + c.skip;
    std::copy(c.value.begin(), c.value.end(), bytes.begin() + static_cast<long>(at));
    log.Clear();
    std::vector<std::string> failed;
    EXPECT_FALSE(Load(tables, failed));
    EXPECT_EQ(failed, std::vector<std::string>{TableTexts::TableFilePath(c.table)});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.says))
        << (log.Entries().empty() ? "" : log.Entries().back().text);
  }
}

// Rows that each read well but leave a door kind without its rule: blamed on the table lacking it.
TEST_F(TableByteChangeTest, AReferenceBetweenTablesThatFindsNoRowIsRefused) {
  Tables tables = ShippedTables();
  std::vector<std::uint8_t>& damage = tables["DamageConfig"];
  // The brick wall's rule (Id 3) turned into a second rule for the glass door (Id 2).
  std::size_t at = 0;
  for (std::size_t i = 0; i + 5 <= damage.size(); ++i)
    if (damage[i] == 3 && damage[i + 1] == 0 && damage[i + 2] == 0 && damage[i + 3] == 0 && damage[i + 4] == 3) at = i;
  ASSERT_NE(at, 0u);
  damage[at] = 2;
  std::vector<std::string> failed;
  EXPECT_FALSE(Load(tables, failed));
  EXPECT_EQ(failed, std::vector<std::string>{"Config/DamageConfig.bytes"});
  EXPECT_TRUE(log.Contains(
      platform::LogLevel::Error,
      "bad table file Config/DamageConfig.bytes: field Id: no row for the door type 3, which a level uses"));
  EXPECT_EQ(GameConfig::Get<DamageConfigDataMgr>()->Count(), 0) << "nothing of a refused set is kept";
}
