// Scene root ownership.
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

// Moves root objects in and out of a scene by unique_ptr and keeps their scene pointer in step:
// AddRoot sets it, DetachRoot clears it.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

void Scene::AddRoot(std::unique_ptr<SceneObject> object) {
  object->scene_ = this;
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
  // Not a root here: nothing changes, and the caller gets no ownership.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> out = std::move(*it);
  roots_.erase(it);
  out->scene_ = nullptr;
  return out;
}

}  // namespace platform
