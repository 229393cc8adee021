// Fits a perspective camera's vertical field of view to the screen's shape: the scenes were laid
// out for a 750 x 1334 portrait screen seen at 60 degrees, so a narrower screen widens the view
// until it shows at least as much across as the design did.
#pragma once

namespace platform {
class Camera;
}

class CameraAdjust {
 public:
  static constexpr int designWidth = 750;
  static constexpr int designHeight = 1334;
  static constexpr float designFov = 60.0f;

  // Sets the field of view of a perspective camera to AdjustFovValue(designFov); leaves an
  // orthographic camera (and no camera) alone.
  static void AdjustCamera(platform::Camera* camera);
  // The larger of `value` and (750 / 1334) / (screen width / screen height) * value.
  static float AdjustFovValue(float value);
};
