// Writing object trees as templates, and the walk over a folder of descriptions.
#include "PanelGen.h"

#include <algorithm>
#include <fstream>

#include "PanelParser.h"

namespace panelgen {

namespace fs = std::filesystem;

namespace {

// Turns parsed object trees into template text and puts that text on disk. GenerateFolder parses
// the descriptions one after another, ToTemplate rebuilds each tree as ordered JSON with
// references resolved to paths from the root, and Print lays the JSON out. WritePanels is a
// separate step, so a caller that generates first meets a bad description before a template is
// touched. The path handed down by Write starts empty, which keeps the root's own name out of
// references.
std::string Join(const std::string& path, const std::string& child) {
  return path.empty() ? child : path + "/" + child;
}

// {"$rel": p} is relative to the object the field sits on, {"$root": p} to the template's root.
Json Resolve(const Json& value, const std::string& objectPath) {
  if (value.is_object() && value.size() == 1) {
    if (value.contains("$rel")) {
      std::string p = value["$rel"].get<std::string>();
      // On object "Box", "Icon" becomes "Box/Icon" and "." becomes "Box"; on the root, whose path
      // is empty, "." stays ".".
      std::string full = p == "." ? objectPath : Join(objectPath, p);
      return Json{{"ref", full.empty() ? "." : full}};
    }
    if (value.contains("$root")) return Json{{"ref", value["$root"].get<std::string>()}};
  }
  if (value.is_array() || value.is_object()) {
    Json out = value;
    // References can sit deep inside a list or object value, so each item is resolved in the copy,
    // against the same object.
    for (auto& [key, item] : out.items()) item = Resolve(item, objectPath);
    return out;
  }
  return value;
}

Json Write(const PanelNode& node, const std::string& path) {
  // The JSON type keeps insertion order, so the order of the assignments below is the member order
  // in the file. Optional members are left out when unset.
  Json out = Json::object();
  out["name"] = node.name;
  if (!node.tag.empty()) out["tag"] = node.tag;
  if (!node.active.is_null()) out["active"] = node.active;
  Json transform = Json{{"type", "RectTransform"}};
  for (auto& [key, value] : node.transform.items()) transform[key] = value;
  out["transform"] = transform;
  if (!node.components.empty()) {
    Json components = Json::array();
    for (const PanelComponent& c : node.components) {
      Json component = Json{{"type", c.type}};
      for (auto& [key, value] : c.fields.items()) component[key] = Resolve(value, path);
      components.push_back(component);
    }
    out["components"] = components;
  }
  if (!node.children.empty()) {
    Json children = Json::array();
    for (const PanelNode& child : node.children) children.push_back(Write(child, Join(path, child.name)));
    out["children"] = children;
  }
  return out;
}

bool IsFlat(const Json& v) {
  if (!v.is_array() && !v.is_object()) return true;
  // Arrays are flat at any length, objects only up to two members; empty ones count as flat too.
  if (v.is_object() && v.size() > 2) return false;
  for (const auto& item : v)
    if (item.is_array() || item.is_object()) return false;
  return true;
}

// Nested objects indented, vectors and small objects ({"ref": ...}) on one line: the templates
// stay readable and their diffs short.
void Print(const Json& v, int indent, std::string& out) {
  if (IsFlat(v)) {
    std::string flat = v.dump();
    // nlohmann writes [1,2] and {"a":1}; a blank after each separator reads better.
    std::string spaced;
    bool quoted = false;
    for (size_t i = 0; i < flat.size(); ++i) {
      char c = flat[i];
      spaced += c;
      if (c == '"' && (i == 0 || flat[i - 1] != '\\')) quoted = !quoted;
      if (!quoted && (c == ',' || c == ':')) spaced += ' ';
    }
    out += spaced;
    return;
  }
  std::string pad(static_cast<size_t>(indent + 2), ' ');
  bool array = v.is_array();
  out += array ? "[\n" : "{\n";
  size_t i = 0;
  for (auto it = v.begin(); it != v.end(); ++it, ++i) {
    out += pad;
    if (!array) out += Json(it.key()).dump() + ": ";
    Print(*it, indent + 2, out);
    out += i + 1 < v.size() ? ",\n" : "\n";
  }
  out += std::string(static_cast<size_t>(indent), ' ') + (array ? "]" : "}");
}

}  // namespace

Json ToTemplate(const PanelNode& root) { return Write(root, ""); }

std::vector<GeneratedPanel> GenerateFolder(const fs::path& descriptions) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(descriptions))
    if (entry.is_regular_file() && entry.path().extension() == ".panel") files.push_back(entry.path());
  // Directory iteration has no defined order; sorting keeps the result the same from run to run.
  std::sort(files.begin(), files.end());
  PanelParser parser(descriptions);
  std::vector<GeneratedPanel> panels;
  for (const fs::path& file : files) {
    ParsedPanel parsed = parser.ParseFile(file);
    std::string text;
    Print(ToTemplate(parsed.root), 0, text);
    panels.push_back({parsed.templatePath, text + "\n"});
  }
  return panels;
}

fs::path OutputFile(const fs::path& resources, const GeneratedPanel& panel) {
  return resources / (panel.templatePath + ".json");
}

}  // namespace panelgen

namespace panelgen {

void WritePanels(const std::vector<GeneratedPanel>& panels, const fs::path& resources) {
  for (const GeneratedPanel& panel : panels) {
    fs::path out = OutputFile(resources, panel);
    fs::create_directories(out.parent_path());
    fs::path temp = out.string() + ".tmp";
    {
      std::ofstream file(temp, std::ios::binary | std::ios::trunc);
      file << panel.text;
      // A failed open or write leaves the stream in a failed state, so this one check covers both,
      // before the rename replaces the old file.
      if (!file.flush()) throw PanelError(out.string() + ": cannot be written");
    }
    // The inner block has closed the stream by now, and the temporary lies in the target's own
    // folder, so the rename stays within one directory.
    fs::rename(temp, out);
  }
}

}  // namespace panelgen
