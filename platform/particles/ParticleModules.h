// The settings of a particle system, grouped as designers think of them: values picked per
// particle between two bounds, the emission (rate over the system's duration, times its
// multiplier, and bursts), the emission shape (box or cone, scaled), and colour over life.
#pragma once
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// A value per particle between min and max (equal bounds: a constant).
struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float constant) : min(constant), max(constant) {}  // NOLINT: a plain number is a constant
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Pick(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
};

struct Burst {
  float time = 0;  // seconds into each cycle of the system's duration
  int count = 0;
};

struct EmissionModule {
  bool enabled = true;
  // Particles per second = rateOverTimeMultiplier x the rate curve at the point of the cycle.
  float rateOverTimeMultiplier = 10;
  // (point of the cycle 0..1, factor) keys, linear between them; empty: a constant 1.
  std::vector<Vector2> rateCurve;
  std::vector<Burst> bursts;

  float RateAt(float cyclePoint) const;
};

enum class ParticleShapeType { Box, Cone };

struct ShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float angle = 25;        // cone: half-angle of the spread about the system's forward axis, degrees
  float radius = 1;        // cone: radius of the disc particles start on
  Vector3 scale{1, 1, 1};  // stretches the shape: box size, or the cone's disc and spread

  // A start position and unit direction in the system's own space.
  void Pick(RandomSource& random, Vector3& position, Vector3& direction) const;
};

struct ColorKey {
  float time = 0;  // 0..1 of the particle's life
  Color color = Color::White();
};

struct ColorOverLifetimeModule {
  bool enabled = false;
  std::vector<ColorKey> keys;  // in time order

  // Multiplies the start colour; white when disabled or empty.
  Color Evaluate(float lifePoint) const;
};

}  // namespace platform
