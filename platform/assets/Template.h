// A stored scene-object blueprint (a ".json" file under Resources/), instantiated at run time.
// Instantiate builds the whole tree with its root inactive, adds every component, reads every
// component's fields (references to objects of the same tree resolve here), then gives the root
// the active flag the file asks for, so creation hooks see their fields and their siblings.
// The file format is described in docs/data-format.md.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

struct TemplateTree;

class Template {
 public:
  // The file's name without folders and extension ("LevelPanel" for "UI/Level/LevelPanel").
  const std::string& Name() const;
  // Where it was read from, for messages.
  const std::string& Source() const;

  // A new instance under `parent` (nullptr: a root of the active scene); nullptr, with the errors
  // logged and nothing left behind, when the file names an unknown component or a field is wrong.
  SceneObject* Instantiate(Transform* parent = nullptr) const;

  // Reads a template file; empty, with a logged error naming the file and the fault, when damaged.
  static std::shared_ptr<Template> Parse(const std::vector<uint8_t>& bytes, const std::string& source);

  explicit Template(std::shared_ptr<const TemplateTree> tree);
  ~Template();

  // The parsed form, for the assets room's own building of placed templates.
  const TemplateTree& Tree() const { return *tree_; }

 private:
  std::shared_ptr<const TemplateTree> tree_;
};

}  // namespace platform
