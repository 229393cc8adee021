// The scene's template shelf and its pools.
#include "framework/res/TemplateHolder.h"

#include <stdexcept>

#include "framework/res/EffectPoolManager.h"
#include "platform/assets/ResourceStore.h"

namespace qlFW::Res {

using platform::SceneObject;
using platform::Template;

// Turns templates named in the scene data into objects, as fresh instances or through one pool per
// name. ReadFields has to fill both lists before OnCreate runs, because OnCreate builds the name
// maps and the pools from them. After that the lookups work on the maps alone, which CreateLevelGo
// and CreateSceneObjectPool can still extend.
void TemplateHolder::ReadFields(const platform::FieldReader& fields) {
  fields.Read("templateList", templateList);
  fields.Read("effectList", effectList);
}

void TemplateHolder::OnCreate() {
  instance = this;
  for (const auto& t : templateList) templateDict[t->Name()] = t;
  for (const auto& effect : effectList) EffectPoolManager::Instance().CreatePool(effect->Name(), effect, 2);
  // When two listed templates share a name, the later one replaces the earlier pool, as it does in
  // templateDict; CreateSceneObjectPool throws in that case.
  for (const auto& t : templateList) poolDict[t->Name()] = std::make_unique<SceneObjectPool>(t->Name(), t);
}

SceneObject* TemplateHolder::CreateSceneObject(const std::string& name, platform::Transform* parent) {
  auto it = templateDict.find(name);
  if (it == templateDict.end() || !it->second) return nullptr;
  return it->second->Instantiate(parent);
}

SceneObject* TemplateHolder::CreateLevelGo(const std::string& levelRes, platform::Transform* parent) {
  // The key is the bare levelRes, so a listed template of that name is used without a load. A null
  // result is stored as well: it is not loaded again, and CreateSceneObject answers nullptr.
  if (!templateDict.contains(levelRes))
    templateDict[levelRes] = platform::ResourceStore::Current().Load<Template>("Level/" + levelRes);
  return CreateSceneObject(levelRes, parent);
}

SceneObjectPool* TemplateHolder::FindPool(const std::string& name) const {
  auto it = poolDict.find(name);
  return it == poolDict.end() ? nullptr : it->second.get();
}

SceneObject* TemplateHolder::GetPoolSceneObject(const std::string& name, platform::Transform* parent) {
  SceneObjectPool* pool = FindPool(name);
  return pool ? pool->Get(parent) : nullptr;
}

void TemplateHolder::CreateSceneObjectPool(std::shared_ptr<Template> poolTemplate, std::string poolName) {
  if (poolName.empty() && poolTemplate) poolName = poolTemplate->Name();
  if (poolDict.contains(poolName))
    throw std::invalid_argument("TemplateHolder: a template named " + poolName + " is already pooled");
  poolDict[poolName] = std::make_unique<SceneObjectPool>(poolName, std::move(poolTemplate));
}

}  // namespace qlFW::Res
