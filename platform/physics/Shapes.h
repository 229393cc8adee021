// Collider shapes placed in the world (oriented boxes and spheres), their bounding boxes and the
// overlap tests between them: separating axes for two boxes, closest point for a sphere and a box.
#pragma once
#include <variant>

#include "platform/math/Vector3.h"

namespace platform {

struct OrientedBox {
  Vector3 center;
  Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // unit length
  Vector3 halfExtents;                                                      // along each axis
};

struct Sphere {
  Vector3 center;
  float radius = 0;
};

struct Aabb {
  Vector3 min, max;
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

using WorldShape = std::variant<OrientedBox, Sphere>;

Aabb BoundsOf(const WorldShape& shape);
// Shapes that only touch count as overlapping.
bool Overlap(const WorldShape& a, const WorldShape& b);

}  // namespace platform
