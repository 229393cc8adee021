// Templates: the asset face of a parsed object tree.
#include "platform/assets/Template.h"

#include "platform/assets/TemplateTree.h"

namespace platform {

// Passes the work on to a shared, read-only TemplateTree, so one parsed file can be instantiated
// many times without parsing again.
Template::Template(std::shared_ptr<const TemplateTree> tree) : tree_(std::move(tree)) {}
Template::~Template() = default;

const std::string& Template::Name() const { return tree_->name; }
const std::string& Template::Source() const { return tree_->source; }

SceneObject* Template::Instantiate(Transform* parent) const {
  std::vector<SceneObject*> roots = tree_->Build(parent);
  // A tree from ParseTemplate has one root, so front is the whole instance; a failed build gives
  // no roots.
  return roots.empty() ? nullptr : roots.front();
}

std::shared_ptr<Template> Template::Parse(const std::vector<uint8_t>& bytes, const std::string& source) {
  std::shared_ptr<const TemplateTree> tree = TemplateTree::ParseTemplate(bytes, source);
  return tree ? std::make_shared<Template>(std::move(tree)) : nullptr;
}

}  // namespace platform
