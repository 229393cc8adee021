// One effect pool per effect name (or template path), and the scene object "EffectPoolParent"
// that shown effects are moved under.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/res/EffectObject.h"
#include "framework/res/EffectPool.h"
#include "platform/delegate/Delegate.h"
#include "platform/math/Vector3.h"

namespace qlFW {

class EffectPoolManager : public Singleton<EffectPoolManager> {
 public:
  EffectPoolManager();

  // A pool whose template the template loader holds under `effectPath`; nothing made in advance.
  // Both forms leave an existing pool of that key alone.
  void CreatePool(const std::string& effectPath);
  void CreatePool(const std::string& name, std::shared_ptr<platform::Template> effectTemplate, int preformNum);
  // An instance from the pool of that key; none without such a pool.
  EffectObject* GetEffect(const std::string& effectPath);
  // Shows an instance at a world position for `seconds`; `preshowAction` may change it first.
  void ShowEffect(const std::string& effectPath, platform::Vector3 pos, float seconds,
                  platform::Action<EffectObject*> preshowAction = {});

  platform::Transform* EffectPoolParent();
  // The pool under that key; none without one.
  EffectPool* FindPool(const std::string& effectPath) const;

 private:
  std::map<std::string, std::shared_ptr<EffectPool>> dictPool;
  platform::Ref<platform::Transform> effectPoolParent;
};

}  // namespace qlFW
