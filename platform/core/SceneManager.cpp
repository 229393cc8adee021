// Scene loading, persistence and lookups.
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/LoadFailures.h"
#include "platform/core/Log.h"

namespace platform {

// Keeps the loaded scenes, loads new ones in steps and finds objects in them. A load request only
// queues an operation; ProcessLoading later fetches its preparation, polls it until ready and,
// once activation is allowed, unloads everything but the persistent scene before building the new
// one. Failed and finished loads both leave the queue through Finish, which runs the completion
// callbacks. The scene list holds the persistent scene first and the active one last, an order the
// lookups rely on.
SceneManager::SceneManager() {
  scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName));
  persistent_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::GetScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void SceneManager::SetSceneSource(std::function<std::optional<ScenePreparation>(const std::string&)> source) {
  source_ = std::move(source);
}

bool SceneManager::HasScene(const std::string& name) const { return builders_.count(name) > 0; }

std::optional<ScenePreparation> SceneManager::Prepare(const std::string& name) const {
  auto it = builders_.find(name);
  // A registered builder wins over the scene source and is ready at once, so its load can activate
  // in the same ProcessLoading call that prepares it.
  if (it != builders_.end()) return ScenePreparation{[] { return true; }, it->second};
  if (source_) return source_(name);
  return std::nullopt;
}

void SceneManager::LoadScene(const std::string& name) {
  auto op = LoadSceneAsync(name);
  op->SetAllowSceneActivation(true);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName_ = name;
  pending_.push_back(op);
  return op;
}

void SceneManager::ProcessLoading() {
  // Works on a copy, since Finish erases from `pending_` and hooks or callbacks may queue further
  // loads; those wait for the next call. The copy also keeps each operation alive after it is
  // erased.
  std::vector<std::shared_ptr<SceneLoadOperation>> ops = pending_;
  for (auto& op : ops) {
    if (!op->preparation_) {
      op->preparation_ = Prepare(op->sceneName_);
      if (!op->preparation_) {
        Finish(*op, "Scene '" + op->sceneName_ + "' couldn't be loaded: no such scene");
        continue;
      }
      op->progress_ = 0.1f;
    }
    if (op->progress_ < 0.9f) {
      bool ready = false;
      if (!Log::Guarded("Scene '" + op->sceneName_ + "' preparation", [&] { ready = op->preparation_->ready(); })) {
        Finish(*op, "Scene '" + op->sceneName_ + "' couldn't be loaded: its preparation failed");
        continue;
      }
      if (ready) op->progress_ = 0.9f;
    }
    // Progress goes 0.1 when prepared, 0.9 when ready, 1 when built. A ready load whose activation
    // is not allowed stays queued at 0.9 and is looked at again in the next call.
    if (op->progress_ >= 0.9f && op->allowActivation_) Activate(*op);
  }
}

void SceneManager::Activate(SceneLoadOperation& op) {
  // Must come before the new scene is added, as it erases every scene but the persistent one. It
  // leaves `active_` pointing at a freed scene until the lines below set it.
  UnloadAllButPersistent();
  scenes_.push_back(std::make_unique<Scene>(op.sceneName_));
  active_ = scenes_.back().get();
  // A builder that throws leaves the part it built; the game goes on in it.
  Log::Guarded("Scene '" + op.sceneName_ + "' build", [&] { op.preparation_->build(*active_); });
  op.progress_ = 1.0f;
  Finish(op, {});
}

void SceneManager::Finish(SceneLoadOperation& op, const std::string& error) {
  if (!error.empty()) {
    Log::Error(error);
    LoadFailures::Report(error);
    op.failed_ = true;
  }
  // Marked done and taken off the queue before the callbacks run, so they see a finished
  // operation.
  op.done_ = true;
  std::erase_if(pending_, [&](auto& p) { return p.get() == &op; });
  Log::Guarded("Scene load completion", [&] { op.completed.Invoke(); });
}

// Every loaded scene but the persistent one goes, with its hooks. Those hooks may create new
// objects in the scenes being unloaded; they go as well, for a few rounds, and what a runaway
// hook keeps making after that is dropped without hooks.
void SceneManager::UnloadAllButPersistent() {
  Engine& engine = Engine::Current();
  constexpr int kRounds = 8;
  // If a hook makes one object, round 0 destroys the old roots, round 1 the new one, and round 2
  // finds nothing and stops.
  for (int round = 0; round < kRounds; ++round) {
    bool any = false;
    for (Scene* scene : LoadedScenes()) {
      if (scene == persistent_) continue;
      for (SceneObject* root : scene->RootObjects()) {
        any = true;
        engine.DestroyImmediate(*root);
      }
    }
    if (!any) break;
  }
  for (Scene* scene : LoadedScenes())
    if (scene != persistent_ && scene->RootCount() > 0)
      Log::Warning("Scene '" + scene->Name() + "' was unloaded while its destroy hooks kept creating objects");
  std::erase_if(scenes_, [&](auto& s) { return s.get() != persistent_; });
}

void SceneManager::MakePersistent(SceneObject* object) {
  if (!object) return;
  // Scenes own root objects, so asking for a child moves its whole tree.
  Transform* root = object->GetTransform().Root();
  SceneObject& top = root->GetSceneObject();
  if (top.scene_ == persistent_ || !top.scene_) return;
  std::unique_ptr<SceneObject> owned = top.scene_->DetachRoot(&top);
  persistent_->AddRoot(std::move(owned));
}

void SceneManager::ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) const {
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    // Skipping an object skips everything below it, so checking ActiveSelf on the way down from
    // the root amounts to being active in the hierarchy.
    if (o.IsDestroying() || (!includeInactive && !o.ActiveSelf())) return;
    visit(o);
    for (size_t i = 0; i < o.ChildCount(); ++i) walk(*o.Child(i));
  };
  for (Scene* s : LookupOrder())
    for (SceneObject* root : s->RootObjects()) walk(*root);
}

// The active scene first, like a player would look for things; the persistent one last.
std::vector<Scene*> SceneManager::LookupOrder() const {
  std::vector<Scene*> order;
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) order.push_back(it->get());
  return order;
}

SceneObject* SceneManager::Find(std::string_view nameOrPath) const {
  std::string_view path = nameOrPath;
  bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    std::string_view first = path.substr(0, slash), rest = path.substr(slash + 1);
    // With a slash inside, the first part must name a root, leading slash or not: "/A/B" and "A/B"
    // both look for "B" under a root "A". A root without an active match doesn't end the search;
    // the next one of that name is tried.
    for (Scene* s : LookupOrder())
      for (SceneObject* root : s->RootObjects())
        if (root->Name() == first && root->ActiveSelf() && !root->IsDestroying())
          if (Transform* t = root->GetTransform().Find(rest); t && t->GetSceneObject().ActiveInHierarchy())
            return &t->GetSceneObject();
    return nullptr;
  }
  SceneObject* found = nullptr;
  ForEachObject(
      [&](SceneObject& o) {
        // Keeps the first match in lookup order. "Hud" matches at any depth, "/Hud" only an object
        // without a parent.
        if (!found && o.Name() == path && (!rooted || !o.Parent())) found = &o;
      },
      false);
  return found;
}

void SceneManager::DestroyAll() {
  Engine& engine = Engine::Current();
  // Takes the persistent scene's objects too, unlike unloading; the emptied scenes themselves stay
  // in the list.
  for (auto& scene : scenes_)
    for (SceneObject* root : scene->RootObjects()) engine.DestroyImmediate(*root);
}

}  // namespace platform
