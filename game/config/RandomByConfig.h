// Weighted random keys as a design table lists them (key, weight), and the in-place list
// shuffle used to mix the tools offered at a door. Both draw from their own generator, made
// from the platform's random source.
//
// The weighted draw starts at the lightest entry's own bound, so the lightest entry is never
// drawn; the shuffle draws its partner below count - 1, so it never picks the last position.
// Both are how the game has always drawn and the tuned data counts on them.
#pragma once
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

class RandomByConfig {
 public:
  struct IndexAndRate {
    int index = 0;       // the key returned when this entry is drawn
    int value = 0;       // its weight
    float baseRate = 0;  // weight / sum of all weights
    float sumRate = 0;   // cumulative baseRate from the lightest entry up to this one
    int fixRate = 0;     // sumRate scaled to an integer bound

    static bool SortByValue(const IndexAndRate& first, const IndexAndRate& second) {
      return first.value < second.value;
    }
  };

  // Throws std::invalid_argument when the arrays differ in length, are empty, hold a weight
  // that is not positive, or a weight so light against the sum that the bounds would overflow.
  RandomByConfig(std::span<const int> keys, std::span<const int> values);
  // The keys are the positions 0, 1, 2, ...
  explicit RandomByConfig(std::span<const int> values);

  int GetRandomKey();
  // The smallest power of ten above 1 / value, at least 10. Throws std::invalid_argument for a
  // value that is not positive or below 1e-9.
  static int GetFixFactor(float value);

  const std::vector<IndexAndRate>& RateList() const { return rateList; }
  int Min() const { return min; }
  int Max() const { return max; }

  template <typename T>
  static void ListRandom(std::vector<T>& list) {
    platform::RandomSource random = platform::Random::NewGenerator();
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int j = random.Range(0, count - 1);
      if (j != i) std::swap(list[i], list[j]);
    }
  }

 private:
  void Init(std::span<const int> keys, std::span<const int> values);

  std::vector<IndexAndRate> rateList;
  int min = 0;
  int max = 0;
  platform::RandomSource rand;
};
