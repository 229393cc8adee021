// Random numbers: seeded runs repeat, integer ranges leave out their top, float ranges hold both
// ends, and generators made from the global source repeat under the same seed.
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using platform::Random;
using platform::RandomSource;

// The source is taken by reference, so each call moves it on by n draws and a second call
// continues the run. Comparing two runs therefore needs sources in the same state.
std::vector<uint32_t> Draws(RandomSource& source, int n = 16) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(source.NextUInt());
  return out;
}

TEST(RandomTest, SameSeedSameDrawsOtherSeedOtherDraws) {
  RandomSource a(42), b(42), c(43);
  std::vector<uint32_t> first = Draws(a);
  EXPECT_EQ(first, Draws(b));
  EXPECT_NE(first, Draws(c));
  a.Seed(42);
  EXPECT_EQ(Draws(a), first) << "re-seeding starts the run over";

  Random::Seed(7);
  std::vector<int> run;
  for (int i = 0; i < 20; ++i) run.push_back(Random::Range(0, 1000));
  Random::Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), run[static_cast<size_t>(i)]);
}

struct IntRange {
  int min, maxExclusive;
};

class IntRangeTest : public ::testing::TestWithParam<IntRange> {};

// The seed is fixed, so a pass or failure repeats. The widest range here holds 10 values, so 20000
// draws are plenty to meet both edges. The top edge is max - 1: for {-3, -1} that is -2.
TEST_P(IntRangeTest, StaysInsideTheHalfOpenRangeAndReachesBothEdges) {
  auto [min, max] = GetParam();
  RandomSource source(99);
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 20000; ++i) {
    int v = source.Range(min, max);
    ASSERT_GE(v, min);
    ASSERT_LT(v, max);
    sawMin |= v == min;
    sawTop |= v == max - 1;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawTop);
}

INSTANTIATE_TEST_SUITE_P(Ranges, IntRangeTest,
                         ::testing::Values(IntRange{0, 2}, IntRange{0, 10}, IntRange{-5, 5}, IntRange{-3, -1},
                                           IntRange{1000, 1003}));

TEST(RandomTest, EmptyOrWideIntRanges) {
  RandomSource source(5);
  EXPECT_EQ(source.Range(4, 4), 4);
  EXPECT_EQ(source.Range(9, 3), 9) << "an empty range gives its minimum";
  for (int i = 0; i < 1000; ++i) {
    // This span is 4294967295, which doesn't fit in an int, so a plain signed max - min would
    // overflow. The lower bound needs no check because no int is below INT_MIN.
    int v = source.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, IntRangeIsEven) {
  RandomSource source(2024);
  std::vector<int> buckets(10);
  // Each bucket expects 10000 hits with a standard deviation of about 95, so the band of 500
  // either way is wide enough for chance but catches a skewed mapping.
  for (int i = 0; i < 100000; ++i) ++buckets[static_cast<size_t>(source.Range(0, 10))];
  for (int count : buckets) {
    EXPECT_GT(count, 9500);
    EXPECT_LT(count, 10500);
  }
}

TEST(RandomTest, FloatRangesHoldBothEnds) {
  RandomSource source(11);
  // The starting values are the wrong way round on purpose: the first draw then replaces them,
  // whatever it is.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 100000; ++i) {
    float v = source.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    float r = source.Range(0.1f, 0.3f);
    ASSERT_GE(r, 0.1f);
    ASSERT_LE(r, 0.3f);
    // Swapped ends are accepted for floats, unlike the integer form, which gives back its first
    // argument.
    float reversed = source.Range(2.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 2.0f);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(source.Range(3.5f, 3.5f), 3.5f);
}

TEST(RandomTest, InsideUnitCircleStaysInsideAndFillsIt) {
  RandomSource source(3);
  int outer = 0;
  for (int i = 0; i < 10000; ++i) {
    platform::Vector2 p = source.InsideUnitCircle();
    ASSERT_LE(p.Magnitude(), 1.0f + 1e-6f);
    // The comparison adds 0 or 1. A sampler that picked the radius evenly would put about half the
    // points out here and miss the expected share.
    outer += p.Magnitude() > 0.5f;
  }
  // Three quarters of the disc's area lies outside radius 0.5.
  EXPECT_NEAR(outer / 10000.0, 0.75, 0.03);
}

TEST(RandomTest, NewGeneratorRepeatsUnderTheSameGlobalSeed) {
  Random::Seed(1234);
  RandomSource first = Random::NewGenerator();
  RandomSource second = Random::NewGenerator();
  std::vector<uint32_t> firstDraws = Draws(first), secondDraws = Draws(second);
  EXPECT_NE(firstDraws, secondDraws) << "each generator gets its own seed";

  Random::Seed(1234);
  // This generator is drawn from before the next one is made, the reverse of the order above. The
  // second still matches, so drawing from a generator doesn't disturb the global source that seeds
  // the others.
  RandomSource again = Random::NewGenerator();
  EXPECT_EQ(Draws(again), firstDraws);
  RandomSource againSecond = Random::NewGenerator();
  EXPECT_EQ(Draws(againSecond), secondDraws);
}

}  // namespace
