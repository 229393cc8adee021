// A half-line from an origin along a unit direction: what a screen point sees through a camera.
#pragma once
#include "platform/math/Vector3.h"

namespace platform {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length

  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
