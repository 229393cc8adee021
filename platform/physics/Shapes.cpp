// Overlap tests between world shapes.
#include "platform/physics/Shapes.h"

#include <cmath>

namespace platform {
namespace {

// Computes bounding boxes and overlap answers for spheres and oriented boxes held in a WorldShape
// variant. Overlap picks a pairwise test from the types the two variants hold, and a mixed pair
// goes to SphereBox whichever argument is the sphere. The box helpers walk the axes by index,
// pairing each with its half extent through Component. Box axes must have unit length, or the
// projections stop being true distances.
float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Aabb BoundsOfBox(const OrientedBox& b) {
  Vector3 reach;
  for (int i = 0; i < 3; ++i) {
    // Absolute values pick the farthest corner along each world axis: half extents (1, 1, 1)
    // turned 45 degrees about z reach 0.707 + 0.707 = 1.414 in x.
    Vector3 e = b.axes[i] * Component(b.halfExtents, i);
    reach += Vector3(std::fabs(e.x), std::fabs(e.y), std::fabs(e.z));
  }
  return {b.center - reach, b.center + reach};
}

Vector3 ClosestPointInBox(const OrientedBox& b, Vector3 p) {
  Vector3 d = p - b.center;
  Vector3 q = b.center;
  for (int i = 0; i < 3; ++i) {
    float h = Component(b.halfExtents, i);
    float t = Vector3::Dot(d, b.axes[i]);
    // Clamps along each axis, so a point inside the box comes back as itself and SphereBox sees
    // distance zero.
    q += b.axes[i] * (t > h ? h : (t < -h ? -h : t));
  }
  return q;
}

bool SphereSphere(const Sphere& a, const Sphere& b) {
  float r = a.radius + b.radius;
  return (a.center - b.center).SqrMagnitude() <= r * r;
}

bool SphereBox(const Sphere& s, const OrientedBox& b) {
  return (ClosestPointInBox(b, s.center) - s.center).SqrMagnitude() <= s.radius * s.radius;
}

// Half the length of the box's shadow on `axis`.
float ProjectedRadius(const OrientedBox& b, Vector3 axis) {
  float r = 0;
  for (int i = 0; i < 3; ++i) r += Component(b.halfExtents, i) * std::fabs(Vector3::Dot(b.axes[i], axis));
  return r;
}

// Separating axis test over the 3 + 3 face normals and the 9 edge cross products.
bool BoxBox(const OrientedBox& a, const OrientedBox& b) {
  Vector3 between = b.center - a.center;
  auto separates = [&](Vector3 axis) {
    float lengthSq = axis.SqrMagnitude();
    if (lengthSq < 1e-10f) return false;  // parallel edges: the face axes decide
    axis = axis / std::sqrt(lengthSq);
    return std::fabs(Vector3::Dot(between, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
  };
  for (const Vector3& axis : a.axes)
    if (separates(axis)) return false;
  for (const Vector3& axis : b.axes)
    if (separates(axis)) return false;
  for (const Vector3& ea : a.axes)
    for (const Vector3& eb : b.axes)
      if (separates(Vector3::Cross(ea, eb))) return false;
  // No axis showed a gap, and for two convex boxes these 15 candidates are enough to prove
  // contact.
  return true;
}

}  // namespace

Aabb BoundsOf(const WorldShape& shape) {
  if (const auto* s = std::get_if<Sphere>(&shape)) {
    Vector3 r(s->radius, s->radius, s->radius);
    return {s->center - r, s->center + r};
  }
  return BoundsOfBox(std::get<OrientedBox>(shape));
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
  const auto* sa = std::get_if<Sphere>(&a);
  const auto* sb = std::get_if<Sphere>(&b);
  if (sa && sb) return SphereSphere(*sa, *sb);
  if (sa) return SphereBox(*sa, std::get<OrientedBox>(b));
  if (sb) return SphereBox(*sb, std::get<OrientedBox>(a));
  return BoxBox(std::get<OrientedBox>(a), std::get<OrientedBox>(b));
}

}  // namespace platform
