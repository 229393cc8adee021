// The main camera, the brain's blend and every virtual camera with its priority.
#include <imgui.h>

#include "platform/assets/FieldProbe.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/debugview/EnginePages.h"
#include "platform/render/Camera.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {

// Reads the camera state afresh on each draw and writes it out as text plus a table, changing
// nothing in the scene. Without a main camera the page stops at a note and leaves the table out
// too. A main camera without a brain loses just the live and blend lines, since the table takes
// its rows from the engine's scenes and not from the brain.
void DrawCameraPage(Engine& engine) {
  Camera* main = Camera::Main();
  if (!main) {
    ImGui::TextDisabled("no main camera");
    return;
  }
  Transform& t = main->GetTransform();
  ImGui::Text("main camera '%s'", main->Name().c_str());
  ImGui::Text("at %s, turned %s, field of view %.1f", FieldText(t.Position()).c_str(),
              FieldText(t.EulerAngles()).c_str(), static_cast<double>(main->fieldOfView));
  CameraBrain* brain = main->GetComponent<CameraBrain>();
  if (!brain) {
    ImGui::TextDisabled("no camera brain on the main camera");
  } else {
    VirtualCamera* live = brain->ActiveVirtualCamera();
    ImGui::Text("live virtual camera: %s", live ? live->Name().c_str() : "none");
    // The width of -1 stretches the bar to the right edge of the window, and the height of 0 takes
    // ImGui's default.
    if (brain->IsBlending())
      ImGui::ProgressBar(brain->BlendProgress(), ImVec2(-1, 0), "blending");
    else
      ImGui::TextDisabled("not blending (blend time %.2f s)", static_cast<double>(brain->blendTime));
  }
  ImGui::Separator();
  // EndTable may be called only when BeginTable returned true, so it sits inside this branch.
  if (ImGui::BeginTable("vcams", 4, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
    ImGui::TableSetupColumn("virtual camera");
    ImGui::TableSetupColumn("priority");
    ImGui::TableSetupColumn("live");
    ImGui::TableSetupColumn("position");
    ImGui::TableHeadersRow();
    for (VirtualCamera* v : engine.Scenes().FindObjectsOfType<VirtualCamera>(true)) {
      ImGui::TableNextRow();
      ImGui::TableSetColumnIndex(0);
      ImGui::TextUnformatted(v->Name().c_str());
      ImGui::TableSetColumnIndex(1);
      ImGui::Text("%d", v->Priority());
      ImGui::TableSetColumnIndex(2);
      ImGui::TextUnformatted(v->IsLive() ? "yes" : "no");
      ImGui::TableSetColumnIndex(3);
      ImGui::TextUnformatted(FieldText(v->GetTransform().Position()).c_str());
    }
    ImGui::EndTable();
  }
}

}  // namespace platform
