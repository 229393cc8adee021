// Collider outlines over the scene: boxes as their twelve edges, spheres as their outline.
#include <imgui.h>

#include <array>
#include <cmath>
#include <optional>
#include <variant>

#include "platform/core/Engine.h"
#include "platform/debugview/EnginePages.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

// Projects each enabled collider's world shape through the main camera and draws its outline as 2D
// lines on ImGui's background list, which lies behind the ImGui windows. DrawColliders builds one
// Projector per call and hands it to the box or sphere routine that fits the shape; a shape of
// another kind draws nothing. It needs an ImGui frame in progress, and without a main camera it
// draws nothing.
const ImU32 kSolid = IM_COL32(80, 230, 120, 220);
const ImU32 kTrigger = IM_COL32(250, 200, 40, 220);

// Game-screen pixels (y up) to the overlay's window points (y down); empty behind the camera.
struct Projector {
  const Camera& camera;
  Rect area;
  int drawableHeight;
  ImVec2 scale;

  std::optional<ImVec2> operator()(Vector3 world) const {
    Vector3 s = camera.WorldToScreenPoint(world);
    // Dividing by a depth of zero or less gives no usable screen position, so callers must drop
    // what depends on this point.
    if (s.z <= 0) return std::nullopt;
    // The area's offset moves the point from the game screen into the drawable, then y is flipped:
    // height 1000, area.y 100 and s.y 200 give 700 pixels from the top, or 350 points at a scale
    // of 2.
    float x = area.x + s.x, yFromTop = static_cast<float>(drawableHeight) - (area.y + s.y);
    return ImVec2(x / scale.x, yFromTop / scale.y);
  }
};

void DrawBox(ImDrawList& draw, const Projector& at, const OrientedBox& box, ImU32 colour) {
  const float halves[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
  std::array<std::optional<ImVec2>, 8> corners;
  for (int i = 0; i < 8; ++i) {
    Vector3 p = box.center;
    for (int axis = 0; axis < 3; ++axis) {
      // Bit number axis of i picks the side on that axis: corner 5 (binary 101) lies at +x, -y,
      // +z.
      p = p + box.axes[axis] * ((i >> axis) & 1 ? halves[axis] : -halves[axis]);
    }
    corners[i] = at(p);
  }
  for (int i = 0; i < 8; ++i)
    for (int axis = 0; axis < 3; ++axis) {
      // Setting a bit leads to the neighbour along that axis. Where it is already set, j equals i
      // and the pair is skipped, so 24 tries leave 12 edges, each drawn once. An edge with one end
      // behind the camera is left out whole.
      int j = i | (1 << axis);
      if (j != i && corners[i] && corners[j]) draw.AddLine(*corners[i], *corners[j], colour, 1.5f);
    }
}

void DrawSphere(ImDrawList& draw, const Projector& at, const Sphere& sphere, ImU32 colour) {
  std::optional<ImVec2> centre = at(sphere.center);
  // A step along the camera's own right axis lies across the view, so its projected length serves
  // as the circle's radius.
  std::optional<ImVec2> rim = at(sphere.center + at.camera.GetTransform().Right() * sphere.radius);
  if (!centre || !rim) return;
  float dx = rim->x - centre->x, dy = rim->y - centre->y;
  draw.AddCircle(*centre, std::sqrt(dx * dx + dy * dy), colour, 32, 1.5f);
}

}  // namespace

void DrawColliders(Engine& engine, const Rect& screenArea, int drawableHeight) {
  Camera* camera = Camera::Main();
  if (!camera) return;
  ImGuiIO& io = ImGui::GetIO();
  Projector at{*camera, screenArea, drawableHeight, io.DisplayFramebufferScale};
  ImDrawList& draw = *ImGui::GetBackgroundDrawList();
  for (Collider* c : engine.Scenes().FindObjectsOfType<Collider>()) {
    if (!c->Enabled()) continue;
    ImU32 colour = c->isTrigger ? kTrigger : kSolid;
    WorldShape shape = c->ComputeWorldShape();
    if (const auto* box = std::get_if<OrientedBox>(&shape))
      DrawBox(draw, at, *box, colour);
    else if (const auto* sphere = std::get_if<Sphere>(&shape))
      DrawSphere(draw, at, *sphere, colour);
  }
}

}  // namespace platform
