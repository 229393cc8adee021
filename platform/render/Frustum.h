// The six planes of what a camera sees, taken from its view-projection matrix, for dropping
// meshes that lie wholly outside the view before they reach a backend.
#pragma once
#include <array>

#include "platform/math/Matrix4.h"
#include "platform/math/Vector3.h"

namespace platform {

class Frustum {
 public:
  explicit Frustum(const Matrix4& viewProjection);

  // False only when the sphere lies wholly outside one of the planes.
  bool Intersects(Vector3 centre, float radius) const;

 private:
  struct Plane {
    Vector3 normal;  // points into the view
    float offset;
  };
  std::array<Plane, 6> planes_;
};

}  // namespace platform
