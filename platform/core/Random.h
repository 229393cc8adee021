// Seedable random numbers. Every draw of the game goes through here, so a seeded run repeats
// itself exactly. The generator is our own (xoshiro128**) so that draws do not depend on the
// standard library's distributions.
#pragma once
#include <cstdint>

#include "platform/math/Vector2.h"

namespace platform {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x5eed);
  void Seed(uint64_t seed);

  uint32_t NextUInt();
  // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // A float in [0, 1].
  float Value();
  Vector2 InsideUnitCircle();

 private:
  uint32_t s_[4];
};

class Random {
 public:
  static void Seed(uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float min, float max);
  static float Value();
  static Vector2 InsideUnitCircle();
  // A new generator seeded from the global source.
  static RandomSource NewGenerator();
  static RandomSource& Global();
};

}  // namespace platform
