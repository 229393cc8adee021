// Scalar helpers shared by the engine and the game: clamping, interpolation, angles in degrees.
#pragma once
#include <algorithm>
#include <cmath>

namespace platform::Mathf {

// Small stateless helpers on floats, with angles in degrees. The interpolations build on Clamp01,
// and DeltaAngle builds on Repeat360.
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

// If lo is above hi, the answer is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends answer 0 and avoid a division by zero. Reversed ends work: from 10 to 0, 2.5 gives
// 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Angle in [0, 360).
inline float Repeat360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to 360 itself, which must become 0.
  return r >= 360.0f ? 0.0f : r;
}
// Shortest signed difference from a to b, in (-180, 180].
inline float DeltaAngle(float a, float b) {
  // From 350 to 10 gives 20; from 10 to 350 gives 340, then -20.
  float d = Repeat360(b - a);
  return d > 180.0f ? d - 360.0f : d;
}
inline float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target here prevents overshooting.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

}  // namespace platform::Mathf
