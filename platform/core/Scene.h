// A loaded scene: a name and the root objects it owns.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

// Owns the root objects of one scene and hands out raw pointers to them. Adding and detaching
// roots is left to the friend classes.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(size_t i) const { return roots_[i].get(); }
  // A copy of the list, so a caller can remove roots while looping over it.
  std::vector<SceneObject*> RootObjects() const;

 private:
  friend class SceneObject;
  friend class Transform;
  friend class SceneManager;
  friend class Engine;

  void AddRoot(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> DetachRoot(SceneObject* object);

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace platform
