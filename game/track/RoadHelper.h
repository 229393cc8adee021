// Stretching road pieces along the road: a piece's length is its local scale in z.
#pragma once
#include "platform/core/Transform.h"

struct RoadHelper {
  static void SetLength(platform::Transform& target, float length) {
    platform::Vector3 scale = target.LocalScale();
    scale.z = length;
    target.SetLocalScale(scale);
  }
  // Moves a piece to local z, keeping x and y.
  static void SetLocalZ(platform::Transform& target, float z) {
    platform::Vector3 position = target.LocalPosition();
    position.z = z;
    target.SetLocalPosition(position);
  }
};
