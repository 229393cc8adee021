// The loaded scenes: the active one (new objects go there), the persistent one (objects that
// survive a scene replacement), lookups across all of them, and scene loading. Scenes come from
// builders registered in code or from a scene source (the asset store reads scene files).
// Loading replaces every loaded scene but the persistent one, at the scene-loading stage of a frame.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/delegate/MulticastAction.h"

namespace platform {

using SceneBuilder = std::function<void(Scene&)>;

// A scene being made ready off the frame: `ready` is polled each frame, then `build` fills it.
struct ScenePreparation {
  std::function<bool()> ready;
  SceneBuilder build;
};

// What a background load reports. Progress stops at 0.9 while activation is not allowed.
class SceneLoadOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  const std::string& SceneName() const { return sceneName_; }
  bool Failed() const { return failed_; }
  MulticastAction<> completed;

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
  std::optional<ScenePreparation> preparation_;
};

class SceneManager {
 public:
  static constexpr const char* kPersistentSceneName = "Persistent";

  SceneManager();
  ~SceneManager();

  Scene& ActiveScene() const { return *active_; }
  Scene& PersistentScene() const { return *persistent_; }
  Scene* GetScene(std::string_view name) const;
  std::vector<Scene*> LoadedScenes() const;

  void RegisterScene(std::string name, SceneBuilder builder);
  void SetSceneSource(std::function<std::optional<ScenePreparation>(const std::string& name)> source);
  bool HasScene(const std::string& name) const;

  // Replaces the loaded scenes with `name` at this frame's scene-loading stage.
  void LoadScene(const std::string& name);
  // The same in the background: progress is reported, and the switch waits for activation.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

  // Moves a root object (or the root above it) into the persistent scene.
  void MakePersistent(SceneObject* object);

  // The first active object with this name; a path "a/b" starts at a root named "a".
  SceneObject* Find(std::string_view nameOrPath) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) const;

  // Runs the pending loads; called by the engine once a frame.
  void ProcessLoading();
  void DestroyAll();

 private:
  std::optional<ScenePreparation> Prepare(const std::string& name) const;
  void Activate(SceneLoadOperation& op);
  // Marks the operation done (failed when `error` is not empty) and tells its listeners.
  void Finish(SceneLoadOperation& op, const std::string& error);
  void UnloadAllButPersistent();
  std::vector<Scene*> LookupOrder() const;

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::function<std::optional<ScenePreparation>(const std::string&)> source_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject(
      [&](SceneObject& o) {
        if (found) return;
        for (T* t : o.GetComponents<T>())
          if (includeInactive || t->IsActiveAndEnabled()) {
            found = t;
            return;
          }
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObject(
      [&](SceneObject& o) {
        for (T* t : o.GetComponents<T>())
          if (includeInactive || t->IsActiveAndEnabled()) out.push_back(t);
      },
      includeInactive);
  return out;
}

}  // namespace platform
