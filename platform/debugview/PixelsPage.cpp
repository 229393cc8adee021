// Where the pixels go: the last frame's draw profile, each pass's share and every row (a
// material of the 3D scene, its particles, a panel of the canvas) by the fragments it shaded.
#include <imgui.h>

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/debugview/EnginePages.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

double PerPixel(uint64_t fragments, uint64_t pixels) {
  return pixels ? static_cast<double>(fragments) / static_cast<double>(pixels) : 0.0;
}

void Row(const char* pass, const char* label, uint64_t draws, uint64_t triangles, uint64_t fragments, uint64_t pixels) {
  ImGui::TableNextRow();
  ImGui::TableSetColumnIndex(0);
  ImGui::TextUnformatted(pass);
  ImGui::TableSetColumnIndex(1);
  ImGui::TextUnformatted(label);
  ImGui::TableSetColumnIndex(2);
  // The casts match %llu, since uint64_t is a different type on some platforms.
  ImGui::Text("%llu", static_cast<unsigned long long>(draws));
  ImGui::TableSetColumnIndex(3);
  ImGui::Text("%llu", static_cast<unsigned long long>(triangles));
  ImGui::TableSetColumnIndex(4);
  ImGui::Text("%.3f", PerPixel(fragments, pixels));
}

}  // namespace

void DrawPixelsPage(Engine& engine) {
  const FrameProfile& profile = engine.Service<Renderer>().Backend().LastProfile();
  // DebugView turns the measuring on only after this page has drawn, so the first time it shows
  // there may be no profile yet.
  if (profile.screenPixels == 0) {
    ImGui::TextUnformatted("measuring from the next frame on");
    return;
  }
  ImGui::Text("overdraw %.2f: %llu fragments shaded on %llu screen pixels", profile.Overdraw(),
              static_cast<unsigned long long>(profile.Fragments()),
              static_cast<unsigned long long>(profile.screenPixels));
  // Pointers into the profile, so sorting neither copies the rows nor disturbs the backend's
  // order.
  std::vector<const DrawCost*> rows;
  for (const DrawCost& row : profile.rows) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const DrawCost* a, const DrawCost* b) { return a->fragments > b->fragments; });
  ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp | ImGuiTableFlags_ScrollY;
  // A scrolling table needs a height of its own, here what is left of the window. EndTable is due
  // only when BeginTable returned true.
  if (!ImGui::BeginTable("draws", 5, flags, ImVec2(0, ImGui::GetContentRegionAvail().y))) return;
  ImGui::TableSetupScrollFreeze(0, 1);
  ImGui::TableSetupColumn("pass");
  ImGui::TableSetupColumn("what");
  ImGui::TableSetupColumn("draws");
  ImGui::TableSetupColumn("triangles");
  ImGui::TableSetupColumn("per pixel");
  ImGui::TableHeadersRow();
  // These names are compared with each row's pass; a row of another pass would get no total but
  // still be listed below.
  for (const char* pass : {"scene", "particles", "canvas"}) {
    uint64_t draws = 0, triangles = 0;
    for (const DrawCost* row : rows)
      if (row->pass == pass) draws += row->drawCalls, triangles += row->triangles;
    Row(pass, "(all)", draws, triangles, profile.FragmentsOf(pass), profile.screenPixels);
  }
  for (const DrawCost* row : rows)
    Row(row->pass.c_str(), row->label.c_str(), row->drawCalls, row->triangles, row->fragments, profile.screenPixels);
  ImGui::EndTable();
}

}  // namespace platform
