// Planes from the rows of the clip matrix: a point is seen when -w <= x, y, z <= w.
#include "platform/render/Frustum.h"

namespace platform {

Frustum::Frustum(const Matrix4& m) {
  auto row = [&](int r) { return std::array<float, 4>{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
  std::array<float, 4> w = row(3);
  int next = 0;
  for (int axis = 0; axis < 3; ++axis) {
    std::array<float, 4> a = row(axis);
    for (float sign : {1.0f, -1.0f}) {
      Vector3 n{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
      float d = w[3] + sign * a[3];
      float length = n.Magnitude();
      planes_[next++] = length > 0 ? Plane{n / length, d / length} : Plane{n, d};
    }
  }
}

bool Frustum::Intersects(Vector3 centre, float radius) const {
  for (const Plane& p : planes_)
    if (Vector3::Dot(p.normal, centre) + p.offset < -radius) return false;
  return true;
}

}  // namespace platform
