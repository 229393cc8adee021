// Camera matrices and the conversions between world, viewport and screen points.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/device/Device.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {
// Like every lookup, the main camera passes over what is being destroyed.
bool Leaving(const Camera& c) { return c.IsDestroying() || c.GetSceneObject().IsDestroying(); }
}  // namespace

// A tagged camera ends the search at once; the first untagged one is kept as a fallback until the
// whole list has been seen. Without a current engine or a renderer service the result is null, so
// callers must check it.
Camera* Camera::Main() {
  Engine* engine = Engine::TryCurrent();
  Renderer* renderer = engine ? engine->FindService<Renderer>() : nullptr;
  if (!renderer) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : renderer->Cameras()) {
    if (Leaving(*c)) continue;
    if (c->GetSceneObject().CompareTag(kMainCameraTag)) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::AllCameras() {
  Engine* engine = Engine::TryCurrent();
  Renderer* renderer = engine ? engine->FindService<Renderer>() : nullptr;
  if (!renderer) return {};
  std::vector<Camera*> cameras = renderer->Cameras();
  // The sort has to be stable, or cameras of equal depth could swap places and change which one
  // draws on top.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

// Main and AllCameras find cameras through the renderer's list, which is handed a bare pointer
// here. OnDisable must therefore stay the exact counterpart of this call.
void Camera::OnEnable() { Renderer::Get().Add(this); }
void Camera::OnDisable() { Renderer::Get().Remove(this); }

// Worked out from the current screen size on each call, so it follows a resize. A rect of {0.5, 0,
// 0.5, 1} on a 1920 by 1080 screen gives {960, 0, 960, 1080}.
Rect Camera::PixelRect() const {
  float w = static_cast<float>(Device::ScreenWidth()), h = static_cast<float>(Device::ScreenHeight());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
  Rect r = PixelRect();
  // A viewport without height gets a ratio of 1, which keeps a division by zero out of the
  // projection.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  Matrix4 flipZ;
  flipZ(2, 2) = -1;
  // Scale is left at one so that a scaled object does not stretch what its camera sees. The flip
  // stands on the left and so applies last: a point 10 units ahead ends at z = -10.
  return flipZ * Matrix4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Matrix4 Camera::ProjectionMatrix() const {
  float aspect = Aspect();
  // The size is half the height, so size 5 at aspect 2 spans -10 to 10 across and -5 to 5 up.
  if (orthographic)
    return Matrix4::Orthographic(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                 orthographicSize, nearClipPlane, farClipPlane);
  return Matrix4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 view = WorldToCameraMatrix().MultiplyPoint(world);
  Vector3 ndc = ProjectionMatrix().MultiplyPoint(view);
  // Maps -1..1 to 0..1. The z comes from view space, negated to undo the flip, so it is a distance
  // in world units and not a clip depth.
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToCameraSpace(Vector3 viewport) const {
  float ndcX = viewport.x * 2 - 1, ndcY = viewport.y * 2 - 1;
  // In perspective the visible half height grows with distance: 60 degrees at z = 10 gives 10 *
  // tan(30°), about 5.77. An orthographic view has the same extent at every z.
  float halfHeight = orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {ndcX * halfHeight * Aspect(), ndcY * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Camera space here is left-handed like the world: +z in front of the camera.
  return GetTransform().TransformPoint(ViewportToCameraSpace(viewport));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect r = PixelRect();
  // An empty viewport would divide by zero, so the point falls on its left or bottom edge instead.
  float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0;
  float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

// Starts on the near plane, not at the camera. Unprojecting the same pixel one unit deeper gives a
// direction that suits both projections: fanning out in perspective, parallel in orthographic.
Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1});
  return {nearPoint, farPoint - nearPoint};
}

void Camera::ReadFields(const FieldReader& f) {
  f.Read("fieldOfView", fieldOfView);
  f.Read("orthographic", orthographic);
  f.Read("orthographicSize", orthographicSize);
  f.Read("nearClipPlane", nearClipPlane);
  f.Read("farClipPlane", farClipPlane);
  f.Read("backgroundColor", backgroundColor);
  f.ReadNamed("clearFlags", clearFlags,
              {{"SolidColor", CameraClearFlags::SolidColor},
               {"Depth", CameraClearFlags::Depth},
               {"Nothing", CameraClearFlags::Nothing}});
  f.Read("depth", depth);
  // Read as a signed int and then cast, so -1 in the data sets all 32 bits. The local keeps the
  // present mask when the field is not read.
  if (int mask = 0; f.Read("cullingMask", mask)) cullingMask = static_cast<uint32_t>(mask);
  std::vector<float> viewport;
  if (f.Read("rect", viewport)) {
    // Anything but four numbers is reported against the field itself, and rect is not assigned.
    if (viewport.size() == 4)
      rect = {viewport[0], viewport[1], viewport[2], viewport[3]};
    else
      f.Field("rect").Fail("expected [x, y, width, height]");
  }
}

}  // namespace platform
