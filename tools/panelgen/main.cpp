// panelgen: `panelgen DESCRIPTIONS RESOURCES` writes the template of every panel description
// (DESCRIPTIONS/*.panel) to its asset path under RESOURCES, e.g. data/Resources/UI/Load/LoadPanel.json.
#include <filesystem>
#include <iostream>

#include "PanelGen.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: panelgen DESCRIPTIONS RESOURCES   (e.g. panelgen data-src/panels data/Resources)\n";
    return 2;
  }
  try {
    auto panels = panelgen::GenerateFolder(argv[1]);
    panelgen::WritePanels(panels, argv[2]);
    for (const auto& panel : panels) std::cout << "wrote " << panelgen::OutputFile(argv[2], panel).string() << "\n";
  } catch (const panelgen::PanelError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
