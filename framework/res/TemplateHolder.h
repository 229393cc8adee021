// The scene's shelf of templates, set in the scene file: it creates objects from templates by
// name (the doors of a level), keeps one instance pool per template, and an effect pool per
// effect template. The last holder created is the shared Instance().
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/res/SceneObjectPool.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Template.h"
#include "platform/core/Component.h"

namespace qlFW::Res {

class TemplateHolder : public platform::Component {
 public:
  static TemplateHolder* Instance() { return instance.Get(); }

  // "templateList" and "effectList": lists of {"asset": "Folder/Name"}.
  void ReadFields(const platform::FieldReader& fields);
  std::vector<std::shared_ptr<platform::Template>> templateList;
  std::vector<std::shared_ptr<platform::Template>> effectList;

  // A new instance of the template `name` under `parent`; none without such a template.
  platform::SceneObject* CreateSceneObject(const std::string& name, platform::Transform* parent);
  // The same for "Level/" + levelRes, loaded from the resource store on first use.
  platform::SceneObject* CreateLevelGo(const std::string& levelRes, platform::Transform* parent);

  platform::SceneObject* GetPoolSceneObject(const std::string& name, platform::Transform* parent);
  template <class T>
  T* GetPoolSceneObject(const std::string& name, platform::Transform* parent) {
    SceneObjectPool* pool = FindPool(name);
    return pool ? pool->Get<T>(parent) : nullptr;
  }
  template <class T>
  void PoolSceneObject(const std::string& name, T* t) {
    if (SceneObjectPool* pool = FindPool(name)) pool->Pool(t);
  }
  // Pools every element and empties the list; an unknown pool leaves the list as it is.
  template <class T>
  void PoolAllSceneObjects(const std::string& name, std::vector<T*>& list) {
    SceneObjectPool* pool = FindPool(name);
    if (!pool) return;
    pool->PoolAll(list);
    list.clear();
  }
  // A pool under `poolName` (the template's name when empty); throws when the name is pooled already.
  void CreateSceneObjectPool(std::shared_ptr<platform::Template> poolTemplate, std::string poolName);

 protected:
  void OnCreate() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  SceneObjectPool* FindPool(const std::string& name) const;

  static inline platform::Ref<TemplateHolder> instance;
  std::map<std::string, std::shared_ptr<platform::Template>> templateDict;
  std::map<std::string, std::unique_ptr<SceneObjectPool>> poolDict;
};

}  // namespace qlFW::Res
