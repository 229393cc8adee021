// The game's design data as shipped in data/Config: enough levels that bring the door types in
// one at a time and grow to six doors, a cycle to play after the last level, a door, a damage
// rule and a tool for every door type, and offers that never hold the diamond.
#include <set>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "game/config/DamageConfigDataMgr.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "platform/core/Random.h"

// Loads the shipped tables afresh before each test, through the registered readers and the
// hand-over into GameConfig, and then checks rules that span several rows or tables. SetUp stores
// the four typed managers, and the tests only query them. The level tests walk the records in
// ascending id order and then by level index past the end, while the others go through the door
// types 1 to 5 and ask the managers about each.
class ShippedDataTest : public configtest::ConfigTest {
 protected:
  void SetUp() override {
    // A fatal failure here makes the test framework skip the test body, so no test runs with unset
    // managers.
    ASSERT_TRUE(configtest::LoadShippedTables());
    // A load that succeeds must also be silent; a duplicate key, for one, is logged as an error by
    // the table reader.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    levels = GameConfig::Get<LevelConfigDataMgr>();
    doors = GameConfig::Get<DoorConfigDataMgr>();
    damage = GameConfig::Get<DamageConfigDataMgr>();
    tools = GameConfig::Get<WeaponConfigDataMgr>();
  }

  std::shared_ptr<LevelConfigDataMgr> levels;
  std::shared_ptr<DoorConfigDataMgr> doors;
  std::shared_ptr<DamageConfigDataMgr> damage;
  std::shared_ptr<WeaponConfigDataMgr> tools;
};

TEST_F(ShippedDataTest, LevelsBringInOneDoorTypeAtATimeAndGrowToSixDoors) {
  ASSERT_GE(levels->Count(), 30);
  std::set<int> known;
  int previousCount = 0, cycleLevels = 0, expectedId = 1;
  for (const auto& level : levels->GetAllConfig()) {
    SCOPED_TRACE("level " + std::to_string(level->Id));
    EXPECT_EQ(level->Id, expectedId++) << "level ids run from 1 without a gap";
    // Being a set, it counts a new type once however often the level uses it: with 1 known, doors
    // 2, 2, 1 give only {2}.
    std::set<int> fresh;
    for (int door : level->Doors) {
      if (!known.contains(door)) fresh.insert(door);
    }
    EXPECT_LE(fresh.size(), 1u) << "a level brings in at most one new door type";
    known.insert(fresh.begin(), fresh.end());
    // Comparing with the previous level relies on GetAllConfig listing by ascending id.
    EXPECT_GE(level->Count(), previousCount) << "levels never get shorter";
    EXPECT_LE(level->Count(), 6);
    previousCount = level->Count();
    cycleLevels += level->isCycle ? 1 : 0;
  }
  EXPECT_EQ(known, (std::set<int>{1, 2, 3, 4, 5}));
  // After the loop this holds the door count of the last level, so the longest length is really
  // reached.
  EXPECT_EQ(previousCount, 6);
  EXPECT_GE(cycleLevels, 8);
}

TEST_F(ShippedDataTest, PlayingOnPastTheLastLevelCyclesForEver) {
  const int last = levels->Count();
  // Covers every ordinary level and three full rounds of the cycle; 30 levels with 8 cycle levels
  // would give 54 indices.
  for (int index = 1; index <= last + 3 * levels->CycleCount(); ++index) {
    auto level = levels->GetLevelConfig(index);
    ASSERT_NE(level, nullptr) << "index " << index;
    EXPECT_TRUE(index <= last || level->isCycle) << "index " << index;
  }
  // Compares pointers: one cycle length further on, the very same record must come back.
  EXPECT_EQ(levels->GetLevelConfig(last + 1), levels->GetLevelConfig(last + 1 + levels->CycleCount()));
}

TEST_F(ShippedDataTest, EveryDoorTypeHasItsDoorDamageRuleAndTool) {
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE("door type " + std::to_string(type));
    const auto door = static_cast<EDoorType>(type);
    ASSERT_NE(doors->GetConfig(door), nullptr);
    EXPECT_FALSE(doors->GetConfig(door)->Res.empty());
    ASSERT_NE(damage->GetConfig(door), nullptr);
    // No null check is needed, because this lookup throws for a door type without a tool and that
    // fails the test.
    const auto tool = tools->GetConfig(door);
    EXPECT_EQ(static_cast<int>(tool->weapon), type) << "each tool matches the door of its own number";
    EXPECT_FALSE(tool->Icon.empty());
  }
  const auto fire = damage->GetConfig(EDoorType::Wood_Door);
  EXPECT_EQ(fire->DamageType, EDamageType::FireDot);
  // Must be fatal, since the next line indexes both entries.
  ASSERT_EQ(fire->Damages.size(), 2u);
  EXPECT_GT(fire->Damages[0], fire->Damages[1]) << "holding the dial upright burns faster";
}

TEST_F(ShippedDataTest, TheDiamondIsNeverOffered) {
  // The cast to int selects the lookup by id instead of the one by door type.
  const auto diamond = tools->GetConfig(static_cast<int>(EWeaponType::Diamond));
  ASSERT_NE(diamond, nullptr);
  // Offers are drawn at random, so a fixed seed makes the 200 draws for each door type repeatable.
  platform::Random::Seed(99);
  for (int type = 1; type <= 5; ++type) {
    for (int draw = 0; draw < 200; ++draw) {
      for (const auto& tool : tools->GetRandomConfigs(static_cast<EDoorType>(type))) EXPECT_NE(tool, diamond);
    }
  }
}
