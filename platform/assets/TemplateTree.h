// The parsed form shared by templates and scene files: scene-object nodes read once from JSON,
// and the building of object trees from them. Internal to the assets room.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/SceneObject.h"

namespace platform {

struct TemplateNode {
  struct ComponentPart {
    std::string type;
    const nlohmann::ordered_json* fields;  // the component's object, "type" included
  };

  std::string name;  // for a placed template: empty keeps its root's own name
  std::string tag;   // empty: left as the engine's default (or the placed root's tag)
  bool active = true;
  bool activeGiven = false;    // a placed template keeps its root's flag unless the node sets one
  std::string placedTemplate;  // the asset path of a template placed here, or empty
  std::string transformKind;   // empty: the plain Transform
  const nlohmann::ordered_json* transform = nullptr;  // the "transform" object, if any
  std::vector<ComponentPart> components;
  std::vector<size_t> children;  // indexes into TemplateTree::nodes
  size_t parent = SIZE_MAX;      // SIZE_MAX for a root
};

struct TemplateTree {
  std::string name;                 // the file's name without folders and extension
  std::string source;               // the file, for messages
  nlohmann::ordered_json document;  // what the nodes point into; never moved after parsing
  std::vector<TemplateNode> nodes;
  std::vector<size_t> roots;
  bool scene = false;  // a scene's references start at a root's name, a template's below its root

  // A template file: one object tree. Empty, with a logged error, when damaged.
  static std::shared_ptr<const TemplateTree> ParseTemplate(const std::vector<uint8_t>& bytes,
                                                           const std::string& source);
  // A scene file: {"objects": [trees...]}.
  static std::shared_ptr<const TemplateTree> ParseScene(const std::vector<uint8_t>& bytes, const std::string& source);

  // Builds every root under `parent` (nullptr: roots of the active scene). Answers the roots, or
  // nothing (errors logged, nothing left behind) when a component, a field or a placed template
  // is wrong. Placed templates are loaded from the running engine's resource store.
  std::vector<SceneObject*> Build(Transform* parent) const;

  // "Root/Child/Leaf", for messages.
  std::string PathOf(size_t node) const;
  // A node's name; for a placed template without one, the template's file name.
  std::string Label(size_t node) const;
};

}  // namespace platform
