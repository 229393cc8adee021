// Canvas-space conversions: the point is carried into the canvas's plane, then through the
// inverse of the rectangle's pose relative to the canvas, onto the rectangle's own plane (z = 0).
#include "platform/ui/CanvasSpace.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::CanvasSpace {

Canvas* CanvasOf(const Transform& t) { return t.GetSceneObject().GetComponentInParent<Canvas>(); }

Matrix4 LocalToCanvas(const Transform& t, const Canvas& canvas) {
  const Transform* root = &canvas.GetTransform();
  Matrix4 m = Matrix4::Identity();
  for (const Transform* at = &t; at && at != root; at = at->Parent())
    m = Matrix4::TRS(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * m;
  return m;
}

bool ScreenToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local) {
  Canvas* canvas = CanvasOf(rect);
  if (!canvas) return false;
  Vector2 c = canvas->ScreenToLocal(screen);
  Matrix4 inverse = LocalToCanvas(rect, *canvas).Inverse();
  // The line through the canvas point along the canvas's view axis, met with the plane z = 0.
  Vector3 origin = inverse.MultiplyPoint({c.x, c.y, 0});
  Vector3 along = inverse.MultiplyVector({0, 0, 1});
  if (std::fabs(along.z) < 1e-6f) return false;
  float t = -origin.z / along.z;
  local = {origin.x + along.x * t, origin.y + along.y * t};
  return true;
}

Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 local) {
  Canvas* canvas = CanvasOf(rect);
  if (!canvas) return local;
  Vector3 c = LocalToCanvas(rect, *canvas).MultiplyPoint({local.x, local.y, 0});
  return canvas->LocalToScreen({c.x, c.y});
}

}  // namespace platform::CanvasSpace
