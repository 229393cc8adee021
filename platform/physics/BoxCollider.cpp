// Places a box collider in the world.
#include "platform/physics/BoxCollider.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/Transform.h"

namespace platform {

// The box's half edges go through the full local-to-world matrix, so parents' rotations and
// scales carry over; under a skewing parent the box is approximated by its transformed edges.
WorldShape BoxCollider::ComputeWorldShape() const {
  Matrix4 toWorld = GetTransform().LocalToWorldMatrix();
  OrientedBox box;
  box.center = toWorld.MultiplyPoint(center);
  const Vector3 units[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  const float halfSize[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
  float half[3];
  for (int i = 0; i < 3; ++i) {
    Vector3 edge = toWorld.MultiplyVector(units[i] * halfSize[i]);
    half[i] = edge.Magnitude();
    // A flat box still needs the true direction of its thin axis as a separating axis.
    box.axes[i] = half[i] > 1e-9f ? edge / half[i] : GetTransform().Rotation() * units[i];
  }
  box.halfExtents = {half[0], half[1], half[2]};
  return box;
}

void BoxCollider::ReadFields(const FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Read("size", size);
}

}  // namespace platform
