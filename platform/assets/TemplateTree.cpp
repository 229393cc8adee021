// Parsing template and scene files into nodes, and building object trees from the nodes:
// objects first (root inactive), then every component's fields, then activation.
#include "platform/assets/TemplateTree.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonTextCheck.h"
#include "platform/core/LoadFailures.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// A structural fault in a file, with the object path it was found at.
struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Cuts at the first dot, not the last, so "UI/Panel.old.json" gives "Panel". A name that begins
// with a dot is kept whole, as cutting there would leave nothing.
std::string FileStem(const std::string& source) {
  std::string name = std::filesystem::path(source).filename().string();
  if (size_t dot = name.find('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

// Appends nodes in depth-first order, so a parent's index is lower than those of its children. The
// nodes keep raw pointers into tree_.document, so the document must be in its final place before
// Node is first called.
class Parser {
 public:
  explicit Parser(TemplateTree& tree) : tree_(tree) {}

  size_t Node(const Json& json, size_t parent, const std::string& where, const std::string& defaultName) {
    if (!json.is_object()) throw DamagedFile(where + ": expected an object");
    size_t index = tree_.nodes.size();
    tree_.nodes.emplace_back();
    // This reference holds only until Children runs: its recursive Node calls grow the vector and
    // may move the elements. That is why Components and Children are handed the index, and why
    // nothing below them touches `node`.
    TemplateNode& node = tree_.nodes.back();
    node.parent = parent;
    node.placedTemplate = Text(json, "template", where, "");
    // Asks for the key itself, so that an explicit empty "template" is reported instead of passing
    // for an ordinary object.
    bool placing = json.contains("template");
    if (placing && node.placedTemplate.empty()) throw DamagedFile(where + ": 'template' must name a template");
    node.name = Text(json, "name", where, defaultName);
    if (node.name.empty() && !placing) throw DamagedFile(where + ": an object needs a 'name'");
    std::string at = parent == SIZE_MAX ? tree_.Label(index) : where;
    node.tag = Text(json, "tag", at, "");
    if (auto it = json.find("active"); it != json.end()) {
      if (!it->is_boolean()) throw DamagedFile(at + ": 'active' must be true or false");
      node.active = it->get<bool>();
      // Place needs to tell a written "active": true from the default true, since only a written
      // flag overrides the placed root's own.
      node.activeGiven = true;
    }
    if (auto it = json.find("transform"); it != json.end()) {
      if (!it->is_object()) throw DamagedFile(at + ": 'transform' must be an object");
      node.transform = &*it;
      node.transformKind = Text(*it, "type", at + " transform", "");
    }
    // The content of a placed template comes from its own file, and the build makes no components
    // or children for a placing node, so they are refused here.
    if (placing && (json.contains("components") || json.contains("children")))
      throw DamagedFile(at + ": a node that places a template takes only 'name', 'tag', 'active' and 'transform'");
    if (auto it = json.find("components"); it != json.end()) Components(*it, index, at);
    if (auto it = json.find("children"); it != json.end()) Children(*it, index, at);
    WarnUnknownMembers(json, at);
    return index;
  }

 private:
  // A misspelt member would otherwise be dropped without a word.
  void WarnUnknownMembers(const Json& json, const std::string& at) const {
    // Must list every member that Node reads: one added there but not here would log a warning for
    // each object using it. Only the node's own members are compared, not those inside its
    // transform or components.
    static constexpr std::string_view kKnown[] = {"name",       "tag",      "active",  "transform",
                                                  "components", "children", "template"};
    for (const auto& member : json.items())
      if (std::find(std::begin(kKnown), std::end(kKnown), member.key()) == std::end(kKnown))
        Log::Warning(tree_.source + ": object '" + at + "' has an unknown member '" + member.key() + "'");
  }

  // The fallback stands in for a missing member only. A member that is there but empty comes back
  // empty, so a template root with "name": "" is refused rather than named after its file.
  static std::string Text(const Json& json, const char* key, const std::string& where, const std::string& fallback) {
    auto it = json.find(key);
    if (it == json.end()) return fallback;
    if (!it->is_string()) throw DamagedFile(where + ": '" + key + "' must be a text");
    return it->get<std::string>();
  }

  // Checks the shape only. Whether a type is registered is decided in TreeBuild::AddComponents, so
  // a file with an unknown component still parses and fails when it is built.
  void Components(const Json& list, size_t index, const std::string& at) {
    if (!list.is_array()) throw DamagedFile(at + ": 'components' must be a list");
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& c = list[i];
      std::string where = at + " components[" + std::to_string(i) + "]";
      if (!c.is_object()) throw DamagedFile(where + ": expected an object");
      auto type = c.find("type");
      if (type == c.end() || !type->is_string()) throw DamagedFile(where + ": a component needs a 'type'");
      tree_.nodes[index].components.push_back({type->get<std::string>(), &c});
    }
  }

  void Children(const Json& list, size_t index, const std::string& at) {
    if (!list.is_array()) throw DamagedFile(at + ": 'children' must be a list");
    // The path takes the child's name, else its template's file name, else its position: under
    // "Canvas", a nameless child placing "UI/Panel" is reported as "Canvas/Panel". A child that is
    // no object keeps the position, and Node throws with it.
    for (size_t i = 0; i < list.size(); ++i) {
      std::string where = at + "/children[" + std::to_string(i) + "]";
      if (list[i].is_object()) {
        if (auto name = list[i].find("name"); name != list[i].end() && name->is_string())
          where = at + "/" + name->get<std::string>();
        else if (auto placed = list[i].find("template"); placed != list[i].end() && placed->is_string())
          where = at + "/" + FileStem(placed->get<std::string>());
      }
      // The index goes into a local first. Written as one expression, nodes[index].children would
      // be looked up before Node grows the vector, and the push would go through a dangling
      // reference.
      size_t child = Node(list[i], index, where, "");
      tree_.nodes[index].children.push_back(child);
    }
  }

  TemplateTree& tree_;
};

// Fills in source, name and document but no nodes; those are left to the reader that ParseWith
// calls. A null answer means the fault has already been logged and reported.
std::shared_ptr<TemplateTree> ParseDocument(const std::vector<uint8_t>& bytes, const std::string& source) {
  auto tree = std::make_shared<TemplateTree>();
  tree->source = source;
  tree->name = FileStem(source);
  auto damaged = [&](const std::string& why) {
    Log::Error("Template file '" + source + "' is damaged: " + why);
    LoadFailures::Report("Template file '" + source + "' is damaged: " + why);
    return nullptr;
  };
  // Runs on the raw bytes before the JSON parser sees them, so a fault found here is reported in
  // this check's words and not the parser's.
  if (auto fault = JsonTextFault(bytes)) return damaged(*fault);
  try {
    // Empty input throws here as well, so a scene file that could not be read, which
    // PrepareSceneFile passes on as no bytes, ends up as a damaged one.
    tree->document = Json::parse(bytes.begin(), bytes.end());
  } catch (const Json::exception& e) {
    return damaged(e.what());
  }
  return tree;
}

// `read` turns the document into nodes and signals a fault by throwing DamagedFile; other
// exceptions pass through to the caller. The result is handed out as const, which keeps the nodes'
// pointers into the document valid for as long as the tree lives.
template <class F>
std::shared_ptr<const TemplateTree> ParseWith(const std::vector<uint8_t>& bytes, const std::string& source, F&& read) {
  std::shared_ptr<TemplateTree> tree = ParseDocument(bytes, source);
  if (!tree) return nullptr;
  try {
    read(*tree);
  } catch (const DamagedFile& e) {
    Log::Error("Template file '" + source + "' is damaged: " + e.what());
    LoadFailures::Report("Template file '" + source + "' is damaged: " + e.what());
    return nullptr;
  }
  return tree;
}

}  // namespace

std::shared_ptr<const TemplateTree> TemplateTree::ParseTemplate(const std::vector<uint8_t>& bytes,
                                                                const std::string& source) {
  return ParseWith(bytes, source, [](TemplateTree& tree) {
    // The file's name serves as the default name, so a template root may leave out "name". A root
    // that itself places another template is thereby renamed after this file.
    tree.roots.push_back(Parser(tree).Node(tree.document, SIZE_MAX, tree.name, tree.name));
  });
}

// Roots get no default name here: each object needs a "name" or a "template". An empty "objects"
// list is valid and gives a tree without roots, which Build answers with an empty list too;
// callers tell that from a failure by looking at `roots`.
std::shared_ptr<const TemplateTree> TemplateTree::ParseScene(const std::vector<uint8_t>& bytes,
                                                             const std::string& source) {
  return ParseWith(bytes, source, [](TemplateTree& tree) {
    tree.scene = true;
    auto objects = tree.document.is_object() ? tree.document.find("objects") : tree.document.end();
    if (!tree.document.is_object() || objects == tree.document.end() || !objects->is_array())
      throw DamagedFile("a scene file is an object with a list 'objects'");
    for (size_t i = 0; i < objects->size(); ++i)
      tree.roots.push_back(Parser(tree).Node((*objects)[i], SIZE_MAX, "objects[" + std::to_string(i) + "]", ""));
  });
}

std::string TemplateTree::Label(size_t node) const {
  const TemplateNode& n = nodes[node];
  return n.name.empty() ? FileStem(n.placedTemplate) : n.name;
}

std::string TemplateTree::PathOf(size_t node) const {
  std::string path = Label(node);
  // Climbs from the node to its root, putting each label in front: "Leaf", "Child/Leaf",
  // "Root/Child/Leaf".
  for (size_t at = nodes[node].parent; at != SIZE_MAX; at = nodes[at].parent) path = Label(at) + "/" + path;
  return path;
}

// ---- building -------------------------------------------------------------------------------

namespace {

// Builds one tree's objects and reads their fields, leaving every root inactive; placed
// templates are built by nested builds that share the error list and know the chain of
// templates that placed them.
class TreeBuild : public FieldContext {
 public:
  TreeBuild(const TemplateTree& tree, std::vector<std::string>& errors, std::vector<std::string> chain)
      : tree_(tree),
        errors_(errors),
        chain_(std::move(chain)),
        made_(tree.nodes.size(), nullptr),
        firstComponent_(tree.nodes.size(), 0) {
    // The tree's own file joins the chain, so a template that places itself directly is caught as
    // well. The chain is a copy for each build, so the same template may be placed twice side by
    // side; only nesting within itself is refused.
    chain_.push_back(tree.source);
  }

  // Every root made under `parent`, inactive, with its fields read; `rootActive` says which
  // flag each root is to take once the whole build has succeeded.
  std::vector<SceneObject*> Make(Transform* parent, std::vector<bool>& rootActive) {
    std::vector<SceneObject*> roots;
    for (size_t root : tree_.roots) {
      roots.push_back(MakeObject(root, parent));
      // activeOf_ must be picked up before the next MakeObject overwrites it. The flags stay in
      // step with `roots`, index for index.
      rootActive.push_back(activeOf_);
    }
    // Fields wait until every object of the tree exists, so a component may refer to an object
    // that comes later in the file. A placed template has read its own fields by then, in its
    // nested build.
    for (size_t i = 0; i < tree_.nodes.size(); ++i) ReadComponents(i);
    return roots;
  }

  // Collects instead of throwing, so one build reports every wrong field it meets. The place in
  // the message comes from node_ and component_, which must be set before a reader runs.
  void Fail(const std::string& field, std::string_view what) override {
    errors_.push_back(Where() + ", field '" + field + "': " + std::string(what));
  }

  // In a scene "Canvas/Panel/Title" picks the root "Canvas" and looks for "Panel/Title" below it;
  // in a template the same object would be "Panel/Title", as the root goes unnamed. If several
  // scene roots share a name, the first one decides, even when the rest of the path is not found
  // below it.
  SceneObject* FindObject(std::string_view path) override {
    if (path.empty() || path == ".") return made_[tree_.roots.front()];
    std::string_view first = path, rest;
    if (tree_.scene) {
      size_t slash = path.find('/');
      first = path.substr(0, slash);
      rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      for (size_t root : tree_.roots)
        if (made_[root]->Name() == first) return Below(made_[root], rest);
      return nullptr;
    }
    return Below(made_[tree_.roots.front()], path);
  }

 private:
  static SceneObject* Below(SceneObject* object, std::string_view path) {
    // A scene path that is only a root's name leaves nothing to search for and means the root
    // itself.
    if (path.empty()) return object;
    Transform* found = object->GetTransform().Find(path);
    return found ? &found->GetSceneObject() : nullptr;
  }

  std::string Where() const {
    std::string where = tree_.source + ": object '" + tree_.PathOf(node_) + "'";
    if (component_) where += ", component '" + *component_ + "'";
    return where;
  }

  // Makes the node's object (the root of a placed template for a placing node), leaving the
  // flag the object is to end with in activeOf_.
  SceneObject* MakeObject(size_t index, Transform* parent) {
    const TemplateNode& node = tree_.nodes[index];
    // Where() names this node in errors. The recursion below moves node_ on to the children, so
    // the transform and the components have to be dealt with before the child loop.
    node_ = index;
    if (!node.placedTemplate.empty()) return Place(index, parent);
    std::shared_ptr<const ComponentRegistry::TransformEntry> kind;
    SceneObject* object = Create(node, parent, kind);
    // Every object starts inactive. A child takes its own flag as soon as it is made, while a root
    // stays inactive until TemplateTree::Build has seen that there are no errors.
    object->SetActive(false);
    if (!node.tag.empty()) object->SetTag(node.tag);
    made_[index] = object;
    ReadTransform(node.transform, kind.get(), object->GetTransform());
    AddComponents(index, *object);
    for (size_t child : node.children) {
      SceneObject* made = MakeObject(child, &object->GetTransform());
      made->SetActive(activeOf_);  // below an inactive root: no hook runs yet
    }
    // Set last, because each child's MakeObject has left its own flag in activeOf_.
    activeOf_ = node.active;
    return object;
  }

  // A placing node: the template is built whole below `parent`, then its root takes the name,
  // tag, transform values and active flag the node gives.
  SceneObject* Place(size_t index, Transform* parent) {
    const TemplateNode& node = tree_.nodes[index];
    std::string label = node.placedTemplate;
    // `placed` must stay in scope to the end: `nested` is a bare pointer into it, and the nested
    // build reads that tree throughout.
    std::shared_ptr<Template> placed = ResourceStore::Current().Load<Template>(node.placedTemplate);
    const TemplateTree* nested = placed ? &placed->Tree() : nullptr;
    if (!nested) {
      // A missing, damaged or self-placing template is recorded as an error, not thrown, and a
      // placeholder takes its place.
      errors_.push_back(Where() + ": the placed template '" + label + "' is missing or damaged");
    } else if (std::find(chain_.begin(), chain_.end(), nested->source) != chain_.end()) {
      errors_.push_back(Where() + ": the placed template '" + label + "' places itself: " + Chain(nested->source));
      nested = nullptr;
    }
    if (!nested) return Placeholder(index, parent);
    std::vector<bool> active;
    // The nested build adds to the same error list, so a fault deep inside a placed template fails
    // the outermost build. ParseTemplate gives a tree exactly one root, hence front().
    SceneObject* root = TreeBuild(*nested, errors_, chain_).Make(parent, active).front();
    node_ = index;
    made_[index] = root;
    if (!node.name.empty()) root->SetName(node.name);
    if (!node.tag.empty()) root->SetTag(node.tag);
    // The object was created by the nested build, so the transform kind is taken from the
    // template's root node, not from the placing node.
    ReadTransform(node.transform,
                  ComponentRegistry::FindTransform(nested->nodes[nested->roots.front()].transformKind).get(),
                  root->GetTransform());
    // A template whose root says "active": false stays inactive when placed, unless the placing
    // node writes "active": true.
    activeOf_ = node.activeGiven ? node.active : active.front();
    return root;
  }

  // Stands in for a template that could not be placed, so the rest of the tree still builds
  // and reports its own errors; the build fails anyway.
  SceneObject* Placeholder(size_t index, Transform* parent) {
    SceneObject* object = SceneObject::Create(tree_.Label(index), parent);
    object->SetActive(false);
    // Entered like a real object, since FindObject reads the names of scene roots through made_.
    made_[index] = object;
    activeOf_ = false;
    return object;
  }

  // Starts at the repeated file and leaves out what led up to it: with A, B, C in the chain and B
  // placed again, the text is "B -> C -> B". `repeated` must be in the chain, as Place has
  // checked.
  std::string Chain(const std::string& repeated) const {
    std::string text;
    auto first = std::find(chain_.begin(), chain_.end(), repeated);
    for (auto it = first; it != chain_.end(); ++it) text += AssetName(*it) + " -> ";
    return text + AssetName(repeated);
  }

  // "UI/UIRoot" for ".../Resources/UI/UIRoot.json"; the file itself when it lies elsewhere.
  static std::string AssetName(const std::string& source) {
    // The slash keeps a sibling folder whose name merely begins with the root's from matching.
    std::string root = ResourceStore::Current().Root() + "/";
    std::string name = source.rfind(root, 0) == 0 ? source.substr(root.size()) : source;
    if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
    return name;
  }

  // Leaves `kind` null for the plain Transform. An unknown type is recorded and the object made
  // with a plain Transform, so the build can go on and find further errors.
  SceneObject* Create(const TemplateNode& node, Transform* parent,
                      std::shared_ptr<const ComponentRegistry::TransformEntry>& kind) {
    if (node.transformKind.empty() || node.transformKind == "Transform") return SceneObject::Create(node.name, parent);
    kind = ComponentRegistry::FindTransform(node.transformKind);
    if (kind) return kind->create(node.name, parent);
    errors_.push_back(Where() + ": unknown transform type '" + node.transformKind + "'");
    return SceneObject::Create(node.name, parent);
  }

  void ReadTransform(const nlohmann::ordered_json* json, const ComponentRegistry::TransformEntry* kind,
                     Transform& transform) {
    if (!json) return;
    // Static because component_ keeps a pointer to it; error messages then name the transform the
    // way they name a component.
    static const std::string kTransform = "Transform";
    component_ = &kTransform;
    FieldReader fields(json, this);
    // Starts from the present values, so a placing node that gives only a position keeps the
    // rotation and scale its template set.
    Vector3 position = transform.LocalPosition(), scale = transform.LocalScale();
    Quaternion rotation = transform.LocalRotation();
    if (fields.Read("position", position)) transform.SetLocalPosition(position);
    if (fields.Read("rotation", rotation)) transform.SetLocalRotation(rotation);
    if (fields.Read("scale", scale)) transform.SetLocalScale(scale);
    if (kind && kind->reader) kind->reader(transform, fields);
    // Cleared so that later errors on this object, such as an unknown component type, are not put
    // down to the transform.
    component_ = nullptr;
  }

  void AddComponents(size_t index, SceneObject& object) {
    // All nodes share one flat list. If three components exist already, a node with two starts at
    // 3 and owns slots 3 and 4.
    firstComponent_[index] = madeComponents_.size();
    for (const TemplateNode::ComponentPart& part : tree_.nodes[index].components) {
      std::shared_ptr<const ComponentRegistry::Entry> entry = ComponentRegistry::Find(part.type);
      if (!entry) {
        errors_.push_back(Where() + ": unknown component type '" + part.type + "'");
        // An empty slot keeps the list in step with the node's parts; without it ReadComponents
        // would pair the following components with the wrong fields.
        madeComponents_.push_back({nullptr, nullptr});
        continue;
      }
      // The entry is kept beside the component because its reader is not called until
      // ReadComponents, after the whole tree has been made.
      madeComponents_.push_back({entry->factory(object), std::move(entry)});
    }
  }

  void ReadComponents(size_t index) {
    node_ = index;
    size_t made = firstComponent_[index];
    for (const TemplateNode::ComponentPart& part : tree_.nodes[index].components) {
      auto& [component, entry] = madeComponents_[made++];
      if (!component) continue;
      component_ = &part.type;
      FieldReader fields(part.fields, this);
      if (entry->reader) entry->reader(*component, fields);
      // Every component may be written switched off; its object is still inactive here.
      if (bool enabled = true; fields.Read("enabled", enabled)) component->SetEnabled(enabled);
      component_ = nullptr;
    }
  }

  const TemplateTree& tree_;
  std::vector<std::string>& errors_;
  std::vector<std::string> chain_;  // the files of the templates being built, outermost first
  // Indexed like tree_.nodes; null until the node's object is made. For a placing node it holds
  // the placed template's root.
  std::vector<SceneObject*> made_;
  std::vector<std::pair<Component*, std::shared_ptr<const ComponentRegistry::Entry>>> madeComponents_;
  std::vector<size_t> firstComponent_;  // per node: where its components start in madeComponents_
  size_t node_ = 0;
  // A second result of MakeObject, valid only until its next call.
  bool activeOf_ = true;
  // The type whose fields are being read, null in between; Where() adds it to the message.
  const std::string* component_ = nullptr;
};

}  // namespace

std::vector<SceneObject*> TemplateTree::Build(Transform* parent) const {
  std::vector<std::string> errors;
  std::vector<bool> active;
  std::vector<SceneObject*> roots = TreeBuild(*this, errors, {}).Make(parent, active);
  // All or nothing: one wrong field in one root destroys every root of the tree, including those
  // built without a fault. Placed templates hang below these roots and go with them.
  if (!errors.empty()) {
    for (const std::string& error : errors) {
      Log::Error(error);
      LoadFailures::Report(error);
    }
    for (SceneObject* root : roots) Engine::Current().DestroyImmediate(*root);
    return {};
  }
  // Roots are switched on in file order, and only now, so when the first one wakes all the others
  // are already built with their fields read.
  for (size_t i = 0; i < roots.size(); ++i)
    if (active[i]) roots[i]->SetActive(true);
  return roots;
}

}  // namespace platform
