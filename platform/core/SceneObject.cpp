// Scene objects: creation, activation and ownership of children and components.
#include "platform/core/SceneObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

// Creates, copies, switches and takes apart the nodes of the scene graph. Create and Instantiate
// both build a detached object first and hand it to Attach, which moves its ownership into a
// parent's child list or the active scene's roots. A node counts as active in the hierarchy when
// its own flag and those of its ancestors are set, and SetActive passes a change of that state
// down as engine activation calls. The transform sits at index 0 of components_, and the handle
// walk relies on that to leave it out.
SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// A vector does not promise an order when it destroys its elements, hence the explicit pop_back
// loop; the transform, at index 0, goes last.
SceneObject::~SceneObject() {
  // Children go first, then the components in reverse order of adding; no hooks run here.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  // Must come before Attach, which calls through transform_ when there is a parent.
  object->SetTransform(std::make_unique<Transform>());
  return Attach(std::move(object), parent);
}

namespace {

// "Image" for platform::Image: the class as people write it in files.
std::string ClassName(const Component& c) {
  int status = 0;
  // The returned buffer is allocated with malloc, so it is released with free, which also accepts
  // the null of a failed call.
  char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(c).name();
  std::free(demangled);
  // "platform::Image" has its last "::" at 8, so 10 characters go and "Image" stays.
  if (size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

std::string PathOf(const SceneObject& object) {
  std::string path = object.Name();
  for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

}  // namespace

SceneObject* SceneObject::Instantiate(const SceneObject& original, Transform* parent) {
  CopyMap map;
  std::string error;
  // Nothing is attached yet, so on failure the partial copy dies with its unique_ptr and the scene
  // never sees it.
  std::unique_ptr<SceneObject> copy = CopyTree(original, map, error);
  if (!copy) {
    Log::Error("Cannot copy '" + PathOf(original) + "': " + error);
    return nullptr;
  }
  // Attached switched off, so that the fix-ups come before any hook and activation runs the
  // hooks of the whole copy in the usual order.
  bool active = copy->activeSelf_;
  copy->activeSelf_ = false;
  SceneObject* root = Attach(std::move(copy), parent);
  // The map is complete by now, so OnCopied can look up any copied object or component, wherever
  // it sits in the tree. The transform is visited too, as components_ is walked directly.
  std::vector<SceneObject*> walk{root};
  while (!walk.empty()) {
    SceneObject* at = walk.back();
    walk.pop_back();
    for (auto& c : at->components_) c->OnCopied(map);
    for (auto& child : at->children_) walk.push_back(child.get());
  }
  // Does nothing when the original's own flag was off; otherwise hooks run if the new parent is
  // active.
  root->SetActive(active);
  return root;
}

// Copies depth first, the node before its children. Components and children waiting for
// destruction are skipped and so have no entry in the map. One failure at any depth returns
// nullptr all the way up, and each level drops what it had built.
std::unique_ptr<SceneObject> SceneObject::CopyTree(const SceneObject& original, CopyMap& map, std::string& error) {
  std::unique_ptr<SceneObject> copy(new SceneObject(original.name_));
  copy->tag_ = original.tag_;
  copy->activeSelf_ = original.activeSelf_;
  map.Add(original, *copy);
  for (auto& c : original.components_) {
    if (c->IsDestroying()) continue;
    std::unique_ptr<Component> made = c->Copy();
    // A class that inherits its base's Copy would come out as the base: not a copy.
    const Component* copied = made.get();
    const Component* source = c.get();
    if (!copied || typeid(*copied) != typeid(*source)) {
      error = "its component '" + ClassName(*c) + "' on '" + PathOf(original) + "' cannot be copied";
      return nullptr;
    }
    map.Add(*c, *made);
    made->owner_ = copy.get();
    // Does for the copy what SetTransform does for a new object: activation walks skip the
    // transform, so its created_ mark is set here.
    if (c.get() == original.transform_) {
      copy->transform_ = static_cast<Transform*>(made.get());
      made->created_ = true;
    }
    copy->components_.push_back(std::move(made));
  }
  for (auto& child : original.children_) {
    if (child->destroying_) continue;
    std::unique_ptr<SceneObject> childCopy = CopyTree(*child, map, error);
    if (!childCopy) return nullptr;
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

void SceneObject::SetTransform(std::unique_ptr<Transform> t) {
  t->owner_ = this;
  t->created_ = true;
  transform_ = t.get();
  components_.insert(components_.begin(), std::move(t));
}

SceneObject* SceneObject::Attach(std::unique_ptr<SceneObject> object, Transform* parent) {
  SceneObject* raw = object.get();
  if (parent) {
    parent->GetSceneObject().children_.push_back(std::move(object));
    raw->parent_ = &parent->GetSceneObject();
    raw->transform_->OnParentChanged();  // a UI rectangle places itself on its parent's rect
  } else {
    Engine::Current().Scenes().ActiveScene().AddRoot(std::move(object));
  }
  return raw;
}

// Only roots carry scene_, so the walk goes to the top first; a detached tree may give nullptr.
Scene* SceneObject::GetScene() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

bool SceneObject::ComputeActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

bool SceneObject::ActiveInHierarchy() const { return ComputeActiveInHierarchy(); }

bool SceneObject::InDyingTree() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->destroying_) return true;
  return false;
}

// Under an inactive parent only the flag changes and no hook runs. The stored flag takes effect
// later, when the parent is switched on and PropagateActive reaches the children whose own flag is
// set.
void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  activeSelf_ = active;
  if (parentActive) PropagateActive(active);
}

// Hooks may change the hierarchy on the way, so each step works on handles and re-checks that
// the object still is in the state being propagated.
void SceneObject::PropagateActive(bool active) {
  Engine& engine = Engine::Current();
  for (auto& ref : ComponentHandles()) {
    Component* c = ref.Get();
    // An earlier hook may have destroyed this component or switched the object back; such entries
    // are passed over.
    if (!c || c->owner_ != this || ComputeActiveInHierarchy() != active) continue;
    if (active)
      engine.ActivateComponent(*c);
    else
      engine.DeactivateComponent(*c, true);
  }
  for (auto& ref : ChildHandles()) {
    SceneObject* child = ref.Get();
    // A child whose own flag is off was inactive before and stays so, and its whole subtree is
    // skipped with it.
    if (!child || child->parent_ != this || !child->activeSelf_) continue;
    if (ComputeActiveInHierarchy() != active) break;
    child->PropagateActive(active);
  }
}

Component* SceneObject::AddComponentInternal(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  // The component is already owned and listed here, so its hooks can find it through GetComponent.
  // On an inactive object it waits for PropagateActive.
  if (ActiveInHierarchy()) Engine::Current().ActivateComponent(*raw);
  return raw;
}

// Hands ownership to the caller, who must place the child elsewhere or it is destroyed. Returns
// nullptr when `child` is not in this list.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<SceneObject> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

std::vector<Ref<Component>> SceneObject::ComponentHandles() const {
  std::vector<Ref<Component>> out;
  out.reserve(components_.size());
  // Starts at 1 to pass over the transform.
  for (size_t i = 1; i < components_.size(); ++i) out.emplace_back(components_[i].get());
  return out;
}

std::vector<Ref<SceneObject>> SceneObject::ChildHandles() const {
  std::vector<Ref<SceneObject>> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.emplace_back(c.get());
  return out;
}

void SceneObject::Destroy(float delay) { Engine::Current().QueueDestroy(*this, delay); }

}  // namespace platform
