// Screen fitting of the main camera.
#include "game/camera/CameraAdjust.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"

// Starts from designFov, not the camera's current value, so repeated calls do not widen the view
// further.
void CameraAdjust::AdjustCamera(platform::Camera* camera) {
  if (!camera || camera->orthographic) return;
  camera->fieldOfView = AdjustFovValue(designFov);
}

float CameraAdjust::AdjustFovValue(float value) {
  float width = static_cast<float>(platform::Device::ScreenWidth());
  float height = static_cast<float>(platform::Device::ScreenHeight());
  if (width <= 0 || height <= 0) return value;
  float designAspect = static_cast<float>(designWidth) / static_cast<float>(designHeight);
  // The angle itself is scaled: 1080 x 2400 gives 0.562 / 0.45 * 60, about 75 degrees; wider
  // screens keep 60.
  return std::max(value, designAspect / (width / height) * value);
}
