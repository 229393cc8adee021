// The effect pools by name and the showing of effects.
#include "framework/res/EffectPoolManager.h"

#include "platform/core/SceneObject.h"

namespace qlFW {

// Pools are kept in one map under a path or a name, and both kinds share its keys, so the first
// pool made under a key stays. ShowEffect takes an instance from a pool, lets the caller adjust
// it, places it under the common parent and starts its countdown, after which the instance returns
// to its pool by itself.
EffectPoolManager::EffectPoolManager() { EffectPoolParent(); }

platform::Transform* EffectPoolManager::EffectPoolParent() {
  // Made again if its scene was unloaded under it, so shown effects always have a home.
  if (!effectPoolParent) {
    platform::SceneObject* parent = platform::SceneObject::Create("EffectPoolParent");
    parent->GetTransform().SetPosition({0, 0, 0});
    parent->GetTransform().SetLocalScale({1, 1, 1});
    effectPoolParent = &parent->GetTransform();
  }
  return effectPoolParent.Get();
}

void EffectPoolManager::CreatePool(const std::string& effectPath) {
  if (dictPool.contains(effectPath)) return;
  dictPool[effectPath] = std::make_shared<EffectPool>(effectPath);
}

void EffectPoolManager::CreatePool(const std::string& name, std::shared_ptr<platform::Template> effectTemplate,
                                   int preformNum) {
  if (dictPool.contains(name)) return;
  auto pool = std::make_shared<EffectPool>(name, std::move(effectTemplate));
  dictPool[name] = pool;
  // The pool is already owned by a shared pointer here, which the instances need to get their link
  // back to it.
  pool->Prefill(preformNum);
}

// The map keeps ownership, so callers must not delete the result.
EffectPool* EffectPoolManager::FindPool(const std::string& effectPath) const {
  auto it = dictPool.find(effectPath);
  return it == dictPool.end() ? nullptr : it->second.get();
}

EffectObject* EffectPoolManager::GetEffect(const std::string& effectPath) {
  EffectPool* pool = FindPool(effectPath);
  return pool ? pool->GetEffect() : nullptr;
}

void EffectPoolManager::ShowEffect(const std::string& effectPath, platform::Vector3 pos, float seconds,
                                   platform::Action<EffectObject*> preshowAction) {
  EffectObject* effect = GetEffect(effectPath);
  if (!effect) return;
  // Runs before the placing and timing below, so a position or show time set by the action is
  // overwritten.
  if (preshowAction) preshowAction(effect);
  platform::Transform& t = effect->GetTransform();
  platform::Transform* parent = EffectPoolParent();
  if (t.Parent() != parent) t.SetParent(parent);
  // Set after the parent, so that a change of parent cannot alter the final position.
  t.SetPosition(pos);
  effect->SetShowTime(seconds);
  effect->StartDisplay();
}

}  // namespace qlFW
