// Effect pools: instances made from the template on demand, and their return.
#include "framework/res/EffectPool.h"

#include "framework/res/EffectObject.h"
#include "framework/res/TemplateLoader.h"
#include "platform/core/Log.h"

namespace qlFW {

// A pool makes EffectObject instances from one template and keeps the idle ones in a list used as
// a stack. GetEffect takes an instance off the list, and Recycle switches it off and puts it back.
// The list holds no record of the instances on display; each finds its way back through the weak
// pool pointer set in MakeInstance.
EffectPool::EffectPool(std::string path)
    : path(path), effectTemplate(Res::TemplateLoader::Instance().GetTemplate(path)) {}

EffectPool::EffectPool(std::string name, std::shared_ptr<platform::Template> effectTemplate)
    : name(std::move(name)), effectTemplate(std::move(effectTemplate)) {}

void EffectPool::Prefill(int preformNum) {
  // All made before any goes back: recycling each at once would hand the same one out again.
  std::vector<EffectObject*> made;
  for (int i = 0; i < preformNum; ++i)
    if (EffectObject* effect = MakeInstance()) made.push_back(effect);
  for (EffectObject* effect : made) Recycle(effect);
}

EffectObject* EffectPool::GetEffect() {
  while (!listObjs.empty()) {
    EffectObject* last = listObjs.back().Get();
    listObjs.pop_back();
    // The entry is already off the list, so one that has been destroyed, or soon will be, is
    // dropped here and the next is tried.
    if (last && !last->GetSceneObject().IsDestroying()) return last;
  }
  return MakeInstance();
}

EffectObject* EffectPool::MakeInstance() {
  if (!effectTemplate) {
    platform::Log::Error("EffectPool " + (path.empty() ? name : path) + " has no template to make an effect from");
    return nullptr;
  }
  platform::SceneObject* instance = effectTemplate->Instantiate();
  if (!instance) return nullptr;
  auto* effect = instance->AddComponent<EffectObject>();
  // Needs a shared pointer owning the pool; otherwise the weak pointer is empty and the effect
  // never comes back when its time ends.
  effect->SetPool(weak_from_this());
  return effect;
}

void EffectPool::Recycle(EffectObject* obj) {
  if (!obj) return;
  obj->GetSceneObject().SetActive(false);
  listObjs.push_back(obj);
}

void EffectPool::Remove(EffectObject* obj) {
  std::erase_if(listObjs, [obj](const platform::Ref<EffectObject>& idle) { return idle.Raw() == obj; });
}

}  // namespace qlFW
