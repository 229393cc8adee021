// A panel description read into a tree: the objects with their rectangle, their components and
// their children, before it is written out as a template. Errors carry the file and the line.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace panelgen {

using Json = nlohmann::ordered_json;

struct PanelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PanelComponent {
  std::string type;
  Json fields = Json::object();  // references still relative to their object ({"$rel": path})
};

struct PanelNode {
  std::string name;
  Json transform = Json::object();  // the rectangle's members, written after "type"
  Json active;                      // null: left to the default
  std::string tag;
  std::vector<PanelComponent> components;
  std::vector<PanelNode> children;
};

}  // namespace panelgen
