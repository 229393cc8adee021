// Canvas sizing and placement.
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasSystem.h"

namespace platform {

// Fits a canvas to its screen area in design units and poses it in the world to fill that area.
// Enabling registers it with the canvas system, which then drives Layout. Layout settles the pixel
// rectangle and the scale factor first, because the rectangle's size, the world placement and the
// element list are all computed from them.
RectTransform& Canvas::Rectangle() const { return static_cast<RectTransform&>(GetTransform()); }

void Canvas::SetWorldCamera(Camera* camera) { camera_ = camera; }

Camera* Canvas::EventCamera() const { return renderMode_ == RenderMode::ScreenSpaceCamera ? camera_.Get() : nullptr; }

void Canvas::OnEnable() { Engine::Current().Service<CanvasSystem>().Add(*this); }

void Canvas::OnDisable() {
  // The lookup may give null, and then there is no list to leave.
  if (auto* system = Engine::Current().FindService<CanvasSystem>()) system->Remove(*this);
}

void Canvas::Layout(Vector2 screen) {
  Camera* camera = EventCamera();
  pixelRect_ = camera ? camera->PixelRect() : Rect{0, 0, screen.x, screen.y};
  auto* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFactorFor(pixelRect_.Size()) : 1.0f;
  // Written as a negation so that NaN falls back to 1 just as zero and negative factors do; the
  // size below is divided by it.
  if (!(scaleFactor_ > 0)) scaleFactor_ = 1;
  RectTransform& rect = Rectangle();
  // Pixels to design units: 1500 x 2668 pixels at a factor of 2 give a rectangle of 750 x 1334.
  Vector2 size = pixelRect_.Size() / scaleFactor_;
  if (rect.SizeDelta() != size || rect.AnchorMin() != rect.AnchorMax()) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
  }
  PlaceInWorld();
  BuildElements();
}

// Overlay: world units are screen pixels. Camera mode: the canvas plane stands planeDistance in
// front of the camera and fills its view, so both modes map the canvas to the screen alike.
void Canvas::PlaceInWorld() {
  RectTransform& rect = Rectangle();
  Vector3 position{pixelRect_.Center().x, pixelRect_.Center().y, 0};
  Quaternion rotation{};
  float worldPerPixel = 1;
  if (Camera* camera = EventCamera()) {
    Transform& eye = camera->GetTransform();
    // World height of the view at the canvas plane. A perspective camera with a 60 degree field of
    // view and a plane distance of 100 sees 2 * 100 * tan(30°), about 115.5 units.
    float viewHeight = camera->orthographic
                           ? 2 * camera->orthographicSize
                           : 2 * planeDistance_ * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    worldPerPixel = pixelRect_.height > 0 ? viewHeight / pixelRect_.height : 1;
    position = eye.Position() + eye.Forward() * planeDistance_;
    rotation = eye.Rotation();
  }
  float s = worldPerPixel * scaleFactor_;
  Transform* parent = rect.Parent();
  // The scale wanted is a world scale, so the parent's is divided out: 2 under a parent scaled by
  // 4 becomes a local 0.5. An axis the parent scales to 0 is left undivided.
  Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  auto div = [](float v, float by) { return by == 0 ? v : v / by; };
  Vector3 localScale{div(s, parentScale.x), div(s, parentScale.y), div(s, parentScale.z)};
  if (rect.LocalScale() != localScale) rect.SetLocalScale(localScale);
  // The position and rotation are written only when they are off by more than a small tolerance,
  // so rounding noise does not move the canvas every frame. The limit is on the squared distance:
  // 1e-8 means 0.0001 units.
  if ((rect.Position() - position).SqrMagnitude() > 1e-8f) rect.SetPosition(position);
  if (Quaternion::Angle(rect.Rotation(), rotation) > 1e-3f) rect.SetRotation(rotation);
}

void Canvas::ReadFields(const FieldReader& f) {
  f.ReadNamed(
      "renderMode", renderMode_,
      {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
  Camera* camera = nullptr;
  // The current camera is kept unless the read succeeds.
  if (f.Read("worldCamera", camera)) camera_ = camera;
  f.Read("planeDistance", planeDistance_);
  f.Read("sortingOrder", sortingOrder_);
}

}  // namespace platform
