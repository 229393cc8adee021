// A node of the scene graph: name, tag, active flag, its components (the first is always its
// Transform) and its children, which it owns. Create objects with SceneObject::Create.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class SceneObject : public Object {
 public:
  // A new active object under `parent`, or a root of the active scene.
  static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr);
  // The same, carrying a transform of a derived type (the UI's rectangles).
  template <class TTransform>
  static SceneObject* CreateWith(std::string name, Transform* parent = nullptr);

  // A live copy of `original` and everything below it under `parent` (nullptr: a root of the
  // active scene): names, tags, active flags, transforms and every component with its current
  // values. The copy is whole before any of its hooks runs. nullptr, with an error naming the
  // component class and the object, when a component cannot be copied; nothing is left behind.
  static SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  SceneObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t i) const { return children_[i].get(); }
  // The scene whose root this object hangs under.
  Scene* GetScene() const;

  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return components_[i].get(); }

  // Destroyed with its children at the end of the current frame (or after `delay` seconds).
  void Destroy(float delay = 0);
  bool IsDestroying() const { return destroying_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class Engine;

  explicit SceneObject(std::string name);
  // The detached copy of a subtree, or nullptr with `error` set.
  static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CopyMap& map, std::string& error);
  static SceneObject* Attach(std::unique_ptr<SceneObject> object, Transform* parent);
  Component* AddComponentInternal(std::unique_ptr<Component> c);
  void SetTransform(std::unique_ptr<Transform> t);
  bool ComputeActiveInHierarchy() const;
  // True when this object or one above it waits for destruction: nothing below starts any more.
  bool InDyingTree() const;
  void PropagateActive(bool active);
  std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
  // Handles for walks during which hooks may add or remove entries. The transform is left out.
  std::vector<Ref<Component>> ComponentHandles() const;
  std::vector<Ref<SceneObject>> ChildHandles() const;

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroying_ = false;
  Scene* scene_ = nullptr;  // set on roots only
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

// ---- templates -----------------------------------------------------------------------------

template <class TTransform>
SceneObject* SceneObject::CreateWith(std::string name, Transform* parent) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  object->SetTransform(std::unique_ptr<Transform>(new TTransform()));
  return Attach(std::move(object), parent);
}

template <class T, class... A>
T* SceneObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  std::unique_ptr<T> c(new T(std::forward<A>(args)...));
  T* raw = c.get();
  AddComponentInternal(std::move(c));
  return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (auto& c : components_)
    if (!c->IsDestroying())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->IsDestroying())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (!child->destroying_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !ActiveInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : children_)
    if (!child->destroying_)
      for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T, class... A>
T* Component::AddComponent(A&&... args) {
  return owner_->AddComponent<T>(std::forward<A>(args)...);
}

}  // namespace platform
