// Places a sphere collider in the world.
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/core/Transform.h"

namespace platform {

// Turns the collider's local centre and radius into a world-space Sphere, and reads its fields
// after the base class has read its own.
WorldShape SphereCollider::ComputeWorldShape() const {
  const Transform& t = GetTransform();
  Vector3 scale = t.LossyScale();
  // Magnitudes keep mirrored scales positive: scale (1, -3, 2) with radius 0.5 gives 1.5.
  float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return Sphere{t.TransformPoint(center), radius * largest};
}

void SphereCollider::ReadFields(const FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Read("radius", radius);
}

}  // namespace platform
