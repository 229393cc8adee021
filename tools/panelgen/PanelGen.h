// The panel generator: every description of a folder (data-src/panels/*.panel) turned into the
// template text written at its asset path under the resources folder (data/Resources/).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "PanelNode.h"

namespace panelgen {

struct GeneratedPanel {
  std::string templatePath;  // "UI/Load/LoadPanel"
  std::string text;          // the template file's contents
};

// The template of one object tree: references resolved, members in the engine's order.
Json ToTemplate(const PanelNode& root);

// All descriptions of the folder, in file-name order. Throws PanelError naming file and line.
std::vector<GeneratedPanel> GenerateFolder(const std::filesystem::path& descriptions);

// The file a template goes to: `<resources>/<templatePath>.json`.
std::filesystem::path OutputFile(const std::filesystem::path& resources, const GeneratedPanel& panel);

// Writes each template to its file (through a temporary file renamed over it); throws
// std::filesystem::filesystem_error or PanelError when a file cannot be written.
void WritePanels(const std::vector<GeneratedPanel>& panels, const std::filesystem::path& resources);

}  // namespace panelgen
