// Canvas sizing and placement.
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasSystem.h"

namespace platform {

RectTransform& Canvas::Rectangle() const { return static_cast<RectTransform&>(GetTransform()); }

void Canvas::OnEnable() { Engine::Current().Service<CanvasSystem>().Add(*this); }

void Canvas::OnDisable() {
  if (auto* system = Engine::Current().FindService<CanvasSystem>()) system->Remove(*this);
}

void Canvas::Layout(Vector2 screen) {
  auto* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
  if (scaleFactor_ <= 0) scaleFactor_ = 1;
  pixelRect_ = {0, 0, screen.x, screen.y};
  RectTransform& rect = Rectangle();
  Vector2 size = screen / scaleFactor_;
  if (rect.SizeDelta() != size || rect.AnchorMin() != rect.AnchorMax()) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
  }
  PlaceInWorld();
}

void Canvas::PlaceInWorld() {
  RectTransform& rect = Rectangle();
  Transform* parent = rect.Parent();
  Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  auto div = [](float v, float s) { return s == 0 ? v : v / s; };
  float s = scaleFactor_;
  Vector3 center{pixelRect_.Center().x, pixelRect_.Center().y, 0};
  rect.SetPosition(center);
  rect.SetRotation(Quaternion{});
  rect.SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), div(s, parentScale.z)});
}

}  // namespace platform
