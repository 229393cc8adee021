// Reads the compact panel descriptions (data-src/panels/*.panel, widgets in *.widget beside them)
// into object trees. The language is described in data-src/panels/README.md.
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "PanelNode.h"

namespace panelgen {

struct ParsedPanel {
  std::string templatePath;  // the asset path the template is written to ("UI/Load/LoadPanel")
  PanelNode root;
};

class PanelParser {
 public:
  // Widgets are looked up as `<folder>/<Name>.widget`.
  explicit PanelParser(std::filesystem::path folder) : folder_(std::move(folder)) {}

  ParsedPanel ParseFile(const std::filesystem::path& file) const;

 private:
  using Params = std::map<std::string, std::string>;
  PanelNode ExpandWidget(const std::string& widget, const Params& given, const std::string& where, int depth) const;

  std::filesystem::path folder_;
};

}  // namespace panelgen
