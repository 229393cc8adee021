// Curves, gradients and emission shapes.
#include "platform/particles/ParticleModules.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

// Linear between keys in time order, flat before the first and after the last.
template <class Key, class TimeOf, class ValueOf>
auto Piecewise(const std::vector<Key>& keys, float point, TimeOf timeOf, ValueOf valueOf) {
  if (point <= timeOf(keys.front())) return valueOf(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    float t0 = timeOf(keys[i - 1]), t1 = timeOf(keys[i]);
    if (point <= t1) {
      float t = t1 > t0 ? (point - t0) / (t1 - t0) : 1.0f;
      auto a = valueOf(keys[i - 1]), b = valueOf(keys[i]);
      return a + (b - a) * t;
    }
  }
  return valueOf(keys.back());
}

}  // namespace

float EmissionModule::RateAt(float point) const {
  if (rateCurve.empty()) return rateOverTimeMultiplier;
  return rateOverTimeMultiplier *
         Piecewise(
             rateCurve, point, [](const Vector2& k) { return k.x; }, [](const Vector2& k) { return k.y; });
}

void ShapeModule::Pick(RandomSource& random, Vector3& position, Vector3& direction) const {
  if (!enabled) {
    position = Vector3::Zero();
    direction = Vector3::Forward();
    return;
  }
  if (shapeType == ParticleShapeType::Box) {
    position = Vector3::Scale({random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)}, scale);
    direction = Vector3::Forward();
    return;
  }
  // Cone: a point on the disc, and a direction leaning out as far as the point lies from the middle.
  Vector2 onDisc = random.InsideUnitCircle();
  float lean = std::tan(Mathf::Clamp(angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
  position = Vector3::Scale({onDisc.x * radius, onDisc.y * radius, 0}, scale);
  direction = Vector3::Scale({onDisc.x * lean, onDisc.y * lean, 1}, scale).Normalized();
  if (direction == Vector3::Zero()) direction = Vector3::Forward();
}

Color ColorOverLifetimeModule::Evaluate(float point) const {
  if (!enabled || keys.empty()) return Color::White();
  return Piecewise(
      keys, point, [](const ColorKey& k) { return k.time; }, [](const ColorKey& k) { return k.color; });
}

}  // namespace platform
