// Where a camera is, where it looks and its lens: what a virtual camera asks for and what a
// blend mixes.
#pragma once
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

struct CameraState {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 0;  // 0: leaves the camera's own field of view as it is

  static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    float fov = a.fieldOfView > 0 && b.fieldOfView > 0 ? Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t)
                                                       : (t < 0.5f ? a.fieldOfView : b.fieldOfView);
    return {Vector3::LerpUnclamped(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t), fov};
  }
};

}  // namespace platform
