// Walking a canvas tree into its element list, and hit-testing it.
#include "platform/ui/CanvasElements.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace platform {

namespace {
// The pose relative to the canvas is a product of translations, rotations and scales: affine, so
// a point on the element's plane maps without the perspective divide.
Vector2 ToScreen(const Canvas& canvas, const Matrix4& toCanvas, Vector2 p) {
  const auto& m = toCanvas.m;
  return canvas.LocalToScreen({m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]});
}

Rect Bounds(const std::array<Vector2, 4>& corners) {
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vector2 c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
  float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Inside a convex quad of either winding: the point is on the same side of all four edges. A quad
// squashed to a line or a point (an element scaled to 0) covers nothing, though every point lies
// on its edges.
bool InsideQuad(const std::array<Vector2, 4>& q, Vector2 p) {
  float area = 0;
  for (size_t i = 0; i < 4; ++i) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
  if (std::fabs(area) < 1e-6f) return false;
  bool anyPositive = false, anyNegative = false;
  for (size_t i = 0; i < 4; ++i) {
    Vector2 a = q[i], b = q[(i + 1) % 4];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    anyPositive |= cross > 0;
    anyNegative |= cross < 0;
  }
  return !(anyPositive && anyNegative);
}

std::array<Vector2, 4> RectCorners(const Rect& r) {
  return {r.Min(), Vector2{r.XMin(), r.YMax()}, r.Max(), Vector2{r.XMax(), r.YMin()}};
}
}  // namespace

void CanvasElements::Build(const Canvas& canvas, Renderer2D* labels) {
  elements_.clear();
  Walk walk{labels, 0, {}, labels ? labels->Label(canvas.GetSceneObject().Name()) : nullptr};
  Visit(canvas, canvas.GetSceneObject(), Matrix4::Identity(), std::nullopt, std::move(walk));
}

// One pass over the object's components finds its graphics and its mask: the walk runs twice a
// frame over every element, so each component is looked at once.
void CanvasElements::Visit(const Canvas& canvas, SceneObject& object, const Matrix4& toCanvas, std::optional<Rect> clip,
                           Walk walk) {
  if (!object.ActiveSelf() || object.IsDestroying()) return;
  if (walk.labels && walk.depth > 0 && walk.depth <= 2) {
    walk.path = walk.depth == 1 ? object.Name() : walk.path + "/" + object.Name();
    walk.label = walk.labels->Label(walk.path);
  }
  std::optional<Rect> childClip = clip;
  Transform& transform = object.GetTransform();
  if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
    std::array<Vector2, 4> local = RectCorners(rect->GetRect());
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < 4; ++i) corners[i] = ToScreen(canvas, toCanvas, local[i]);
    for (Component* c : object.GetComponents<Component>()) {
      if (c == &transform || !c->Enabled()) continue;
      if (auto* g = dynamic_cast<Graphic*>(c))
        elements_.push_back({g, toCanvas, corners, clip, walk.label});
      else if (dynamic_cast<RectMask2D*>(c))
        childClip = clip ? Intersect(*clip, Bounds(corners)) : Bounds(corners);
    }
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject* child = object.Child(i);
    const Transform& t = child->GetTransform();
    Walk below = walk;
    ++below.depth;
    Visit(canvas, *child, toCanvas * Matrix4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale()), childClip,
          std::move(below));
  }
}

Graphic* CanvasElements::Raycast(Vector2 screen) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    Graphic* g = it->graphic.Get();
    if (!g || !g->RaycastTarget()) continue;
    if (it->clip && !it->clip->Contains(screen)) continue;
    if (InsideQuad(it->screenCorners, screen)) return g;
  }
  return nullptr;
}

void CanvasElements::QuadsOf(const Canvas& canvas, const CanvasElement& e, GraphicQuads& out) const {
  size_t first = out.size();
  Vector3 xAxis = e.toCanvas.MultiplyVector({1, 0, 0});
  GraphicContext context{canvas.ScaleFactor() * std::sqrt(xAxis.x * xAxis.x + xAxis.y * xAxis.y)};
  e.graphic->Populate(context, out);
  for (size_t i = first; i < out.size(); ++i)
    for (Vector2& c : out[i].corners) c = ToScreen(canvas, e.toCanvas, c);
}

}  // namespace platform
