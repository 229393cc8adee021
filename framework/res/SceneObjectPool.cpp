// The template instance pool.
#include "framework/res/SceneObjectPool.h"

namespace qlFW::Res {

using platform::SceneObject;

// Keeps idle instances of one template for reuse. Pool switches an object off and appends its
// handle, and Get takes the newest handle back or instantiates the template when none is left.
// Both run DropDestroyed first, so dead handles neither fill the limit nor get handed out.
SceneObjectPool::SceneObjectPool(std::string key, std::shared_ptr<platform::Template> poolTemplate)
    : key(std::move(key)), poolTemplate(std::move(poolTemplate)) {}

void SceneObjectPool::DropDestroyed() {
  std::erase_if(pool, [](const platform::Ref<SceneObject>& idle) {
    SceneObject* o = idle.Get();
    return !o || o->IsDestroying();
  });
}

size_t SceneObjectPool::IdleCount() {
  DropDestroyed();
  return pool.size();
}

SceneObject* SceneObjectPool::Get(platform::Transform* parent) {
  DropDestroyed();
  if (pool.empty()) return poolTemplate ? poolTemplate->Instantiate(parent) : nullptr;
  // Not null, since DropDestroyed has just removed the dead handles; it is read before pop_back
  // discards the handle.
  SceneObject* go = pool.back().Get();
  pool.pop_back();
  go->GetTransform().SetParent(parent, true);
  return go;
}

void SceneObjectPool::Pool(SceneObject* go) {
  if (!go) return;
  DropDestroyed();
  if (static_cast<int>(pool.size()) >= max) {
    go->Destroy();
    return;
  }
  go->SetActive(false);
  pool.push_back(go);
}

}  // namespace qlFW::Res
