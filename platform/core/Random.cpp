// xoshiro128** seeded through splitmix64; draws are identical on every platform.
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Expands a 64-bit seed into four 32-bit state words and draws numbers from them. Every draw goes
// through NextUInt, which moves the state on, so repeating a run takes the same seed and the same
// sequence of calls. Random forwards to one shared source.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
// k must be 1 to 31; at 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

RandomSource::RandomSource(uint64_t seed) { Seed(seed); }

void RandomSource::Seed(uint64_t seed) {
  uint64_t x = seed;
  // Two successive outputs always differ, so the four words are never all zero, a state the
  // generator could not leave.
  uint64_t a = SplitMix(x), b = SplitMix(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t RandomSource::NextUInt() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  // An empty range takes no draw, so later numbers do not shift.
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Scales the draw to the span: for Range(0, 6), a draw of 0x80000000 gives 3. The product fits
  // in 64 bits.
  uint64_t pick = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float RandomSource::Value() {
  // 24 bits fit a float exactly, and the largest, 16777215, divides to exactly 1.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);  // [0, 1]
}

float RandomSource::Range(float min, float max) {
  // Rounding in the sum may step just past an end; the range is closed, so hold it inside.
  return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

Vector2 RandomSource::InsideUnitCircle() {
  float angle = Value() * 6.28318530718f;
  // The square root spreads points evenly over the area: a quarter of them fall within radius 0.5.
  float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

RandomSource& Random::Global() {
  static RandomSource global;
  return global;
}

void Random::Seed(uint64_t seed) { Global().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
float Random::Range(float min, float max) { return Global().Range(min, max); }
float Random::Value() { return Global().Value(); }
Vector2 Random::InsideUnitCircle() { return Global().InsideUnitCircle(); }
RandomSource Random::NewGenerator() {
  uint64_t seed = (static_cast<uint64_t>(Global().NextUInt()) << 32) | Global().NextUInt();
  return RandomSource(seed);
}

}  // namespace platform
