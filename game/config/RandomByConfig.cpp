// Weighted keys in single-precision float arithmetic, truncating toward zero.
#include "game/config/RandomByConfig.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {
// 1 / rate must stay below this so the scale factor (at most 10^9) fits an int.
constexpr float kLargestInverseRate = 1e9f;
}  // namespace

// Prepares a weighted table once, then draws from it. Init turns the weights into shares of their
// sum, sorts them from lightest to heaviest and scales the running totals to integer bounds;
// GetRandomKey draws a number and returns the key of the first entry whose bound lies above it.
RandomByConfig::RandomByConfig(std::span<const int> keys, std::span<const int> values) { Init(keys, values); }

RandomByConfig::RandomByConfig(std::span<const int> values) {
  std::vector<int> positions(values.size());
  std::iota(positions.begin(), positions.end(), 0);
  Init(positions, values);
}

void RandomByConfig::Init(std::span<const int> keys, std::span<const int> values) {
  if (keys.size() != values.size()) throw std::invalid_argument("keys , values 长度不一致 ");
  if (values.empty()) throw std::invalid_argument("RandomByConfig needs at least one weight");
  // Summed in 64 bits, since weights that each fit an int can add up to more than an int holds.
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (values[i] <= 0) throw std::invalid_argument("RandomByConfig weights must be positive");
    rateList.push_back({keys[i], values[i]});
    sum += values[i];
  }
  for (IndexAndRate& entry : rateList) entry.baseRate = static_cast<float>(entry.value) / static_cast<float>(sum);
  // Ascending order puts the smallest share in front, where it sets the scale; equal weights keep
  // their given order.
  std::stable_sort(rateList.begin(), rateList.end(), &IndexAndRate::SortByValue);
  const int factor = GetFixFactor(rateList.front().baseRate);
  float earlier = 0;
  for (IndexAndRate& entry : rateList) {
    entry.sumRate = earlier + entry.baseRate;
    earlier += entry.baseRate;
    // Weights 1, 1 and 2 give a factor of 10 and running totals 0.25, 0.5 and 1, hence bounds 2, 5
    // and 10.
    entry.fixRate = static_cast<int>(entry.sumRate * static_cast<float>(factor));
  }
  min = rateList.front().fixRate;
  max = rateList.back().fixRate;
  rand = platform::Random::NewGenerator();
}

int RandomByConfig::GetFixFactor(float value) {
  const float inverse = 1.0f / value;
  // The negated comparisons also reject NaN, and testing here keeps the cast below within an int.
  if (!(value > 0) || !(inverse < kLargestInverseRate)) {
    throw std::invalid_argument("RandomByConfig: a rate of " + std::to_string(value) + " is too small to scale");
  }
  int a = static_cast<int>(inverse);
  if (a < 10) return 10;
  int factor = 100;
  // For a = 2000 the loop runs twice, down to 20, and factor grows from 100 to 10000.
  while (a > 99) {
    a /= 10;
    factor *= 10;
  }
  return factor;
}

int RandomByConfig::GetRandomKey() {
  const int a = rand.Range(min, max);
  for (const IndexAndRate& entry : rateList) {
    if (entry.fixRate > a) return entry.index;
  }
  return 0;
}
