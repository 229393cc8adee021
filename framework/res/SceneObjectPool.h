// Up to Max idle instances of one template, kept inactive for reuse, last in first out. The pool
// holds them by weak handle: an idle instance destroyed elsewhere (with its scene) drops out.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/core/SceneObject.h"

namespace qlFW::Res {

class SceneObjectPool {
 public:
  SceneObjectPool(std::string key, std::shared_ptr<platform::Template> poolTemplate);

  const std::string& Key() const { return key; }
  int Max() const { return max; }
  void SetMax(int value) { max = value; }
  size_t IdleCount();

  // An idle instance moved under `parent` keeping its world position, still inactive (the
  // caller activates it), or a new instance of the template when none is idle.
  platform::SceneObject* Get(platform::Transform* parent);
  // The instance's T, added when it has none.
  template <class T>
  T* Get(platform::Transform* parent);

  // Deactivated and kept, or destroyed when Max instances are idle already.
  void Pool(platform::SceneObject* go);
  template <class T>
  void Pool(T* t) {
    if (t) Pool(&t->GetSceneObject());
  }
  template <class T>
  void PoolAll(const std::vector<T*>& list) {
    for (T* t : list) Pool(t);
  }

 private:
  void DropDestroyed();

  std::string key;
  int max = 30;
  std::shared_ptr<platform::Template> poolTemplate;
  std::vector<platform::Ref<platform::SceneObject>> pool;
};

template <class T>
T* SceneObjectPool::Get(platform::Transform* parent) {
  platform::SceneObject* go = Get(parent);
  if (!go) return nullptr;
  if (T* found = go->GetComponent<T>()) return found;
  return go->AddComponent<T>();
}

}  // namespace qlFW::Res
