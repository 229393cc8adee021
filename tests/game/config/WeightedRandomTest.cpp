// Weighted keys, the list shuffle and the three tools offered at a door, over many seeded draws.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "game/config/RandomByConfig.h"
#include "game/config/RandomByConfigTest.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "tests/support/World.h"

using configtest::ConfigTest;

namespace {

// A key gets an entry only once it is drawn, so a key missing from the map was never returned.
std::map<int, int> Draw(RandomByConfig& random, int times) {
  std::map<int, int> counts;
  for (int i = 0; i < times; ++i) ++counts[random.GetRandomKey()];
  return counts;
}

std::vector<int> FixRates(const RandomByConfig& random) {
  std::vector<int> rates;
  for (const auto& entry : random.RateList()) rates.push_back(entry.fixRate);
  return rates;
}

// What the shuffle must produce: every sequence of partners j in [0, count - 1), applied in
// order, each sequence equally likely.
std::map<std::vector<int>, double> ShuffleOutcomes(int count) {
  // There are (count - 1) to the power of count sequences: 8 for three elements, 1 for two. A
  // count of 1 would give none and an empty map.
  std::map<std::vector<int>, double> outcomes;
  int sequences = 1;
  for (int i = 0; i < count; ++i) sequences *= count - 1;
  for (int s = 0; s < sequences; ++s) {
    std::vector<int> list(count);
    for (int i = 0; i < count; ++i) list[i] = i;
    // The number s is read as digits in base count - 1, lowest first, one partner per position.
    // For three elements s = 5 gives the partners 1, 0, 1, which turn 0 1 2 into 1 0 2, back into
    // 0 1 2, and then into 0 2 1.
    int code = s;
    for (int i = 0; i < count; ++i) {
      const int j = code % (count - 1);
      code /= count - 1;
      if (j != i) std::swap(list[i], list[j]);
    }
    // Different sequences can end in the same order, so their shares add up. For three elements
    // the 8 sequences make only 4 orders, each with a share of 0.25, and the last element never
    // stays last.
    outcomes[list] += 1.0 / sequences;
  }
  return outcomes;
}

// The values are matched to the row's fields by position, so their order here must follow the
// struct. The door and the exclusion matter to the tests; the texts are filler.
WeaponConfigItem Tool(int id, int door, int exclusion) {
  return {id, "Res" + std::to_string(id), "icon" + std::to_string(id), door, exclusion, "i", "w", "d", "a"};
}

}  // namespace

class WeightedRandomTest : public ConfigTest {
 protected:
  // A fixed seed makes the draws repeat from run to run, so the tolerances below cannot fail by
  // chance now and then.
  void SetUp() override { platform::Random::Seed(2024); }
};

TEST_F(WeightedRandomTest, TheExampleWeightsNeverDrawTheLightestKey) {
  const int values[] = {1, 2, 3, 4};
  RandomByConfig random(values);
  // The rates are running sums scaled to integers. The weights 1, 2, 3, 4 of 10 sum up to 0.1,
  // 0.3, 0.6 and 1.0, and the smallest rate, 0.1, gives the factor 100.
  EXPECT_EQ(FixRates(random), (std::vector<int>{10, 30, 60, 100}));
  EXPECT_EQ(random.Min(), 10);
  EXPECT_EQ(random.Max(), 100);
  // 90000 draws over the 90 possible values make about 1000 each, hence the expected counts. A
  // draw goes to the first entry whose rate is above it: 29 to key 1, 30 to key 2. Key 0 would
  // need a draw below 10, which is under Min.
  const auto counts = Draw(random, 90000);
  EXPECT_FALSE(counts.contains(0));
  // Keys 1, 2 and 3 own 20, 30 and 40 of the 90 values from 10 to 99.
  EXPECT_NEAR(counts.at(1), 20000, 800);
  EXPECT_NEAR(counts.at(2), 30000, 800);
  EXPECT_NEAR(counts.at(3), 40000, 800);
}

TEST_F(WeightedRandomTest, KeysAreReturnedAsGiven) {
  const int keys[] = {70, 80, 90};
  const int values[] = {1, 1, 8};
  RandomByConfig random(keys, values);
  for (const auto& [key, count] : Draw(random, 2000)) EXPECT_TRUE(key == 80 || key == 90) << key;
}

TEST_F(WeightedRandomTest, TwoEqualWeightsOnlyEverDrawTheSecond) {
  const int values[] = {5, 5};
  RandomByConfig random(values);
  // The factor 10 turns the running sums 0.5 and 1.0 into 5 and 10. Draws run from 5 to 9, all of
  // them at or above the first rate.
  EXPECT_EQ(RandomByConfig::GetFixFactor(0.5f), 10);
  EXPECT_EQ(random.Min(), 5);
  EXPECT_EQ(random.Max(), 10);
  const auto counts = Draw(random, 1000);
  ASSERT_EQ(counts.size(), 1u);
  // Looked up through the rate list, so the test does not depend on which of two equal weights is
  // placed second.
  EXPECT_EQ(counts.begin()->first, random.RateList()[1].index);
}

TEST_F(WeightedRandomTest, ASingleEntryAlwaysYieldsZero) {
  const int keys[] = {42};
  const int values[] = {7};
  RandomByConfig random(keys, values);
  // With one entry the result is 0 and not the given key 42, so a caller cannot take it for a key.
  EXPECT_EQ(Draw(random, 100), (std::map<int, int>{{0, 100}}));
}

TEST_F(WeightedRandomTest, TheScaleFactorIsThePowerOfTenAboveTheInverseRate) {
  // The factor lies strictly above the inverse: 0.1 has the inverse 10 and gets 100, while 0.0105,
  // with an inverse of about 95, still gets 100.
  const std::pair<float, int> cases[] = {{0.5f, 10},     {0.2f, 10},    {0.1f, 100},    {0.05f, 100},
                                         {0.0105f, 100}, {0.01f, 1000}, {0.002f, 1000}, {0.0002f, 10000}};
  for (const auto& [rate, factor] : cases) EXPECT_EQ(RandomByConfig::GetFixFactor(rate), factor) << rate;
}

TEST_F(WeightedRandomTest, BadWeightTablesFailConstruction) {
  const int two[] = {1, 2};
  const int three[] = {1, 2, 3};
  // Caught by hand because EXPECT_THROW checks the type of the exception but not its text.
  try {
    RandomByConfig random(two, three);
    FAIL() << "arrays of different lengths were accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "keys , values 长度不一致 ");
  }
  const int zero[] = {0, 4};
  EXPECT_THROW(RandomByConfig{std::span<const int>{}}, std::invalid_argument);
  // The braces matter: with parentheses, RandomByConfig(zero); would be read as the declaration of
  // a new variable named zero, and the array would never be passed.
  EXPECT_THROW(RandomByConfig{zero}, std::invalid_argument);
}

TEST_F(WeightedRandomTest, ShufflesFollowThePartnersBelowTheLastPosition) {
  for (int count : {2, 3}) {
    SCOPED_TRACE(std::to_string(count) + " elements");
    const auto expected = ShuffleOutcomes(count);
    std::map<std::vector<int>, int> seen;
    constexpr int kShuffles = 16000;
    for (int n = 0; n < kShuffles; ++n) {
      std::vector<int> list(count);
      for (int i = 0; i < count; ++i) list[i] = i;
      RandomByConfig::ListRandom(list);
      ++seen[list];
    }
    // Only orders that turned up are visited, yet a missing one would still fail: the other three
    // would have to share 16000 shuffles, while each may reach at most 4320 (4000 plus 320).
    for (const auto& [outcome, times] : seen) {
      ASSERT_TRUE(expected.contains(outcome))
          << "an order the shuffle cannot make: " << ::testing::PrintToString(outcome);
      EXPECT_NEAR(times, expected.at(outcome) * kShuffles, kShuffles * 0.02) << ::testing::PrintToString(outcome);
    }
  }
  // Two elements always swap.
  EXPECT_EQ(ShuffleOutcomes(2), (std::map<std::vector<int>, double>{{{1, 0}, 1.0}}));
  // Neither list has a partner position to draw from, so the shuffle must leave both as they are.
  std::vector<int> one = {9}, none;
  RandomByConfig::ListRandom(one);
  RandomByConfig::ListRandom(none);
  EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(WeightedRandomTest, TheSameSeedGivesTheSameShuffle) {
  auto shuffled = [](uint64_t seed) {
    platform::Random::Seed(seed);
    std::vector<int> list = {1, 2, 3, 4, 5};
    RandomByConfig::ListRandom(list);
    return list;
  };
  EXPECT_EQ(shuffled(7), shuffled(7));
}

// Over many draws: three different tools, the fitting one always, its excluded one never, and
// every other tool and every position of the fitting tool turning up.
TEST_F(WeightedRandomTest, TheOfferAtADoorKeepsItsPromises) {
  WeaponConfigDataMgr tools;
  std::vector<std::shared_ptr<const WeaponConfigItem>> rows;
  // Tools 1 to 5 each fit the door type of the same number, and tool 6 fits none of the doors
  // tried. Tool 2 excludes 3, the other fitting tools exclude 6, and the 0 of tool 6 is nobody's
  // Id.
  for (const auto& item : {Tool(1, 1, 6), Tool(2, 2, 3), Tool(3, 3, 6), Tool(4, 4, 6), Tool(5, 5, 6), Tool(6, 0, 0)}) {
    rows.push_back(std::make_shared<const WeaponConfigItem>(item));
  }
  tools.AddConfig(rows);
  for (int door = 1; door <= 5; ++door) {
    SCOPED_TRACE("door type " + std::to_string(door));
    const auto doorType = static_cast<EDoorType>(door);
    const auto match = tools.GetConfig(doorType);
    std::set<int> offered, matchPositions;
    for (int draw = 0; draw < 600; ++draw) {
      const auto offer = tools.GetRandomConfigs(doorType);
      ASSERT_EQ(offer.size(), 3u);
      std::set<int> ids;
      for (std::size_t i = 0; i < offer.size(); ++i) {
        ids.insert(offer[i]->Id);
        // This compares pointers, not rows, so it relies on the manager handing out the same
        // stored object from both calls.
        if (offer[i] == match) matchPositions.insert(static_cast<int>(i));
      }
      EXPECT_EQ(ids.size(), 3u);
      EXPECT_TRUE(ids.contains(match->Id));
      EXPECT_FALSE(ids.contains(match->Exclusion));
      offered.insert(ids.begin(), ids.end());
    }
    // Every tool but the fitting tool's excluded one comes up (the axe here keeps the hammer
    // out, so at a glass door even the diamond is offered); the fitting tool takes every place.
    std::set<int> expected = {1, 2, 3, 4, 5, 6};
    expected.erase(match->Exclusion);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(matchPositions, (std::set<int>{0, 1, 2}));
  }
}

TEST_F(WeightedRandomTest, TooFewToolsAreOfferedAsTheyAreInsteadOfDrawingForEver) {
  WeaponConfigDataMgr tools;
  tools.AddConfig(
      std::vector<std::shared_ptr<const WeaponConfigItem>>{std::make_shared<const WeaponConfigItem>(Tool(1, 1, 6)),
                                                           std::make_shared<const WeaponConfigItem>(Tool(2, 2, 6))});
  // Two tools cannot fill three places, so the offer is cut short and logged as an error instead
  // of being drawn again and again. A door type that neither tool fits throws.
  const auto offer = tools.GetRandomConfigs(EDoorType::Wood_Door);
  EXPECT_EQ(offer.size(), 2u);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "only 2 tools can be offered at the door type 1"));
  EXPECT_THROW(tools.GetRandomConfigs(EDoorType::Brick_Wall), std::out_of_range);
}

TEST_F(WeightedRandomTest, TheDiagnosticLogsEachWeightWithItsCount) {
  testsupport::World world;
  auto* object = platform::SceneObject::Create("RandomCheck");
  auto* check = object->AddComponent<RandomByConfigTest>();
  check->TestCount = 5000;
  check->TestResult();
  int total = 0;
  for (const auto& [key, count] : check->Result()) total += count;
  EXPECT_EQ(total, 5000);
  // The result keeps an entry for a weight that was never drawn; without it at() would throw.
  EXPECT_EQ(check->Result().at(9), 0);  // weight 1, the lightest
  EXPECT_TRUE(world.Log().Contains("1 --------- 0 --------- 0.0000"));
  // The count after this weight depends on the draws, so only the start of the line is matched.
  EXPECT_TRUE(world.Log().Contains("2000 --------- "));
}
