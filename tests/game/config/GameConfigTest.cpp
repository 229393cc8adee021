// The typed config: conversions from rows, the registry, the managers, and the level lookup
// that walks the cycle levels after the last level.
#include <stdexcept>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "game/config/DamageConfigDataMgr.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"

using configtest::ConfigTest;

namespace {

// Wraps plain rows in the shared pointers to const that AddConfig takes. Callers name TItem
// themselves, because it cannot be deduced from nested braces. Each item is copied, since the
// elements of an initializer_list are const.
template <typename TItem>
std::vector<std::shared_ptr<const TItem>> Rows(std::initializer_list<TItem> items) {
  std::vector<std::shared_ptr<const TItem>> rows;
  for (const TItem& item : items) rows.push_back(std::make_shared<const TItem>(item));
  return rows;
}

// Levels 1 to 10, of which 6, 8 and 9 are cycle levels, added out of order.
LevelConfigDataMgr ExampleLevels() {
  std::vector<std::shared_ptr<const LevelConfigItem>> rows;
  // The shuffled ids make sure that any ascending order seen later comes from the manager and not
  // from the order of adding.
  for (int id : {4, 9, 1, 2, 3, 10, 5, 6, 7, 8}) {
    const bool cycle = id == 6 || id == 8 || id == 9;
    // The door list is the id as text, so level 4 has the single door number 4.
    rows.push_back(std::make_shared<const LevelConfigItem>(LevelConfigItem{id, cycle ? 1 : 0, std::to_string(id)}));
  }
  LevelConfigDataMgr levels;
  levels.AddConfig(rows);
  return levels;
}

}  // namespace

// The registry in GameConfig is static and outlives a single test, so the tests that read it begin
// with Init or a full load.
class GameConfigTest : public ConfigTest {};

TEST_F(GameConfigTest, RecordsTakeTheirFieldsFromTheRows) {
  auto level = LevelConfigData::Convert({7, 2, "1,,3"});
  EXPECT_EQ(level->Id, 7);
  // A flag of 2 marks a cycle level too, so the conversion does not look for exactly 1.
  EXPECT_TRUE(level->isCycle);
  EXPECT_EQ(level->Doors, (std::vector<int>{1, 0, 3}));
  // The empty middle piece of "1,,3" becomes 0 and still counts as a door.
  EXPECT_EQ(level->Count(), 3);
  EXPECT_FALSE(LevelConfigData::Convert({1, 0, ""})->isCycle);
  EXPECT_EQ(LevelConfigData::Convert({1, -1, ""})->Count(), 0);

  auto door = DoorConfigData::Convert({2, "GlassDoor", 0.75f, 150, 90});
  EXPECT_EQ(door->Id, EDoorType::Glass_Door);
  EXPECT_EQ(door->Res, "GlassDoor");
  EXPECT_EQ(door->OpenWait, 0.75f);
  EXPECT_EQ(door->Hp, 150);
  EXPECT_EQ(door->NpcHp, 90);

  // Both 4s are turned into enum values, the first into the tool type and the second into the door
  // type it opens; the 6 stays a plain int.
  auto tool = WeaponConfigData::Convert({4, "LockPick", "lockpick", 4, 6, "i", "w", "d", "a"});
  EXPECT_EQ(tool->weapon, EWeaponType::LockPick);
  EXPECT_EQ(tool->Door, EDoorType::Security_Door);
  EXPECT_EQ(tool->Exclusion, 6);
  EXPECT_EQ(tool->Icon, "lockpick");
  EXPECT_EQ(tool->Walk, "w");
  EXPECT_EQ(tool->Attack, "a");

  auto damage = DamageConfigData::Convert({1, 1, 0.5f, 10, "10|x"});
  EXPECT_EQ(damage->DamageType, EDamageType::FireDot);
  EXPECT_EQ(damage->Interval, 0.5f);
  EXPECT_EQ(damage->Damage, 10.0f);
  // The unreadable "x" stays in the list as 0, so the position of each damage value is kept.
  EXPECT_EQ(damage->Damages, (std::vector<float>{10.0f, 0.0f}));
}

TEST_F(GameConfigTest, TheRegistryAnswersRegisteredManagersByClass) {
  // This class is never registered, so Get has to answer null instead of creating a manager on
  // demand.
  class UnregisteredMgr : public ConfigDataMgr<int, LevelConfigData> {};
  GameConfig::Init();
  EXPECT_EQ(GameConfig::Get<UnregisteredMgr>(), nullptr);
  auto levels = GameConfig::Get<LevelConfigDataMgr>();
  ASSERT_NE(levels, nullptr);
  EXPECT_NE(GameConfig::Get<DoorConfigDataMgr>(), nullptr);
  EXPECT_NE(GameConfig::Get<DamageConfigDataMgr>(), nullptr);
  EXPECT_NE(GameConfig::Get<WeaponConfigDataMgr>(), nullptr);

  auto replacement = std::make_shared<LevelConfigDataMgr>();
  // Registering a manager of a class that is already present replaces the earlier one. Init below
  // then drops the replacement for a new manager, so a pointer taken from Get before Init no
  // longer refers to the registered one.
  GameConfig::RegConfigMgr<int, LevelConfigData>(replacement);
  EXPECT_EQ(GameConfig::Get<LevelConfigDataMgr>(), replacement);
  GameConfig::Init();
  EXPECT_NE(GameConfig::Get<LevelConfigDataMgr>(), replacement);
}

TEST_F(GameConfigTest, ManagersKeepTheLaterRecordOfAnIdAndListByAscendingId) {
  DoorConfigDataMgr doors;
  // Id 5 comes twice and the later row "P2" wins, leaving two records. The raw tables do the
  // opposite and keep the first row of a duplicate key.
  doors.AddConfig(Rows<DoorConfigItem>({{5, "P", 1, 1, 1}, {2, "G", 1, 1, 1}, {5, "P2", 1, 1, 1}}));
  EXPECT_EQ(doors.Count(), 2);
  EXPECT_EQ(doors.GetConfig(5)->Res, "P2");
  EXPECT_EQ(doors.GetConfig(EDoorType::Glass_Door)->Res, "G");
  EXPECT_EQ(doors.GetConfig(3), nullptr);
  const auto all = doors.GetAllConfig();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Id, EDoorType::Glass_Door);
  EXPECT_EQ(all[1]->Id, EDoorType::Password_Door);

  auto levels = ExampleLevels();
  int expected = 1;
  // Ids added as 4, 9, 1 and so on must come back as 1, 2, 3 up to 10.
  for (const auto& level : levels.GetAllConfig()) EXPECT_EQ(level->Id, expected++);
}

TEST_F(GameConfigTest, TheToolOfADoorTypeIsTheLaterOneWhileBothKeepTheirIds) {
  WeaponConfigDataMgr tools;
  tools.AddConfig(
      Rows<WeaponConfigItem>({{2, "Axe", "axe", 2, 6, "", "", "", ""}, {7, "Saw", "saw", 2, 6, "", "", "", ""}}));
  // Both tools name door type 2, and the lookup by door type holds one tool for each type, so the
  // later row with Id 7 replaces Id 2 there. The lookup by id still finds both.
  EXPECT_EQ(tools.GetConfig(EDoorType::Glass_Door)->Id, 7);
  EXPECT_NE(tools.GetConfig(2), nullptr);
  EXPECT_NE(tools.GetConfig(7), nullptr);
  // A door type without a tool throws, whereas an unknown id gives null in the lookup by id.
  // Callers with a door type therefore cannot rely on a null check.
  EXPECT_THROW(tools.GetConfig(EDoorType::Brick_Wall), std::out_of_range);
}

// Index 0 gives the level with Id = Count; past the last level the cycle repeats.
TEST_F(GameConfigTest, LevelIndicesPastTheLastLevelWalkTheCycle) {
  const LevelConfigDataMgr levels = ExampleLevels();
  EXPECT_EQ(levels.CycleCount(), 3);
  // The cycle ids in order are 6, 8 and 9. Index 11 is the first past level 10 and gives 6, 12
  // gives 8 and 13 gives 9; index 14 starts over at 6. Index 19 is the ninth past the end, so it
  // closes the third round with 9.
  const std::pair<int, int> cases[] = {{1, 1},  {5, 5},  {10, 10}, {11, 6}, {12, 8},
                                       {13, 9}, {14, 6}, {17, 6},  {19, 9}, {0, 10}};
  for (const auto& [index, id] : cases) {
    auto level = levels.GetLevelConfig(index);
    ASSERT_NE(level, nullptr) << "index " << index;
    EXPECT_EQ(level->Id, id) << "index " << index;
  }
  // Below 0 there is no level to fall back on, so the answer is null.
  EXPECT_EQ(levels.GetLevelConfig(-1), nullptr);
}

TEST_F(GameConfigTest, NoLevelOrNoCycleLevelAnswersEmptyInsteadOfDividingByZero) {
  LevelConfigDataMgr empty;
  EXPECT_EQ(empty.GetLevelConfig(1), nullptr);
  EXPECT_EQ(empty.GetLevelConfig(0), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "the level table is empty"));

  LevelConfigDataMgr noCycle;
  noCycle.AddConfig(Rows<LevelConfigItem>({{1, 0, "1"}, {2, 0, "2"}}));
  // Index 2 is still an ordinary level and needs no cycle. Index 3 lies past the end, where a
  // cycle of length 0 must lead to null and a logged error.
  EXPECT_EQ(noCycle.GetLevelConfig(2)->Id, 2);
  EXPECT_EQ(noCycle.GetLevelConfig(3), nullptr);
  EXPECT_TRUE(
      log.Contains(platform::LogLevel::Error, "no level to play at level index 3: the level table has no cycle level"));
}

TEST_F(GameConfigTest, TheStartUpHandOverFillsTheManagersAndReleasesTheTables) {
  ASSERT_TRUE(configtest::LoadShippedTables());
  // The raw tables are only a stage on the way: once the managers have their records, the
  // hand-over clears them.
  EXPECT_EQ(LevelConfigMgr::GetData(), nullptr);
  EXPECT_EQ(WeaponConfigMgr::GetData(), nullptr);
  EXPECT_GE(GameConfig::Get<LevelConfigDataMgr>()->Count(), 30);
  EXPECT_EQ(GameConfig::Get<DoorConfigDataMgr>()->Count(), 5);
  EXPECT_EQ(GameConfig::Get<DamageConfigDataMgr>()->Count(), 5);
  EXPECT_EQ(GameConfig::Get<WeaponConfigDataMgr>()->Count(), 6);

  // A table that did not load leaves its manager empty and says so.
  EXPECT_FALSE(GameConfig::InitFromTables());
  // The first hand-over released the raw tables, so the second finds none. The levels loaded a
  // moment ago are not kept as a fallback.
  EXPECT_EQ(GameConfig::Get<LevelConfigDataMgr>()->Count(), 0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "the table LevelConfig is not loaded"));
}
