// The preference store's keys and values as the game sees them now.
#include <imgui.h>

#include "platform/core/Engine.h"
#include "platform/debugview/EnginePages.h"
#include "platform/storage/Prefs.h"

namespace platform {

// Asks the engine's preference service for its path and entries on each draw and keeps nothing
// between frames. An empty store gets a note instead of a table, and values are shown as plain
// text that cannot be edited here.
void DrawPrefsPage(Engine& engine) {
  Prefs& prefs = engine.Service<Prefs>();
  ImGui::TextDisabled("%s", prefs.FilePath().c_str());
  auto entries = prefs.Entries();
  if (entries.empty()) ImGui::TextDisabled("no keys stored");
  if (!entries.empty() && ImGui::BeginTable("prefs", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
    for (const auto& [key, value] : entries) {
      ImGui::TableNextRow();
      ImGui::TableSetColumnIndex(0);
      ImGui::TextUnformatted(key.c_str());
      ImGui::TableSetColumnIndex(1);
      ImGui::TextUnformatted(value.c_str());
    }
    ImGui::EndTable();
  }
}

}  // namespace platform
