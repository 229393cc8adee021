// A camera component: what part of the world it sees (perspective with a vertical field of view,
// or orthographic with a half height), where on the screen it draws (a viewport in 0..1 of the
// screen), how it clears, and in what order cameras draw (lower depth first). Screen points are
// pixels from the bottom-left of the screen; a screen point's z is the distance in front of the
// camera along its forward axis.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Ray.h"

namespace platform {

class FieldReader;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the visible height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0.0f;
  Rect rect{0, 0, 1, 1};  // viewport, fractions of the screen
  // Which draw layers it sees: bit n for layer n (renderers carry a layer; the UI's is kUiLayer).
  uint32_t cullingMask = ~0u;

  static constexpr int kDefaultLayer = 0;
  static constexpr int kUiLayer = 5;

  // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
  static Camera* Main();
  // Enabled cameras, lowest depth first (cameras of equal depth in the order they were enabled).
  static std::vector<Camera*> AllCameras();

  // Viewport in screen pixels.
  Rect PixelRect() const;
  float Aspect() const;

  // Left-handed world to the camera's right-handed view space (z flipped: the camera looks down -z).
  Matrix4 WorldToCameraMatrix() const;
  // OpenGL clip space, depth in [-1, 1].
  Matrix4 ProjectionMatrix() const;
  Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  void ReadFields(const FieldReader& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  Vector3 ViewportToCameraSpace(Vector3 viewport) const;
};

}  // namespace platform
