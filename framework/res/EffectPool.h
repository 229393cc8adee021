// The idle instances of one effect template, handed out last recycled first; the pool grows when
// all are shown and never shrinks.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/core/Object.h"

namespace qlFW {

class EffectObject;

class EffectPool : public std::enable_shared_from_this<EffectPool> {
 public:
  // A pool whose template the template loader holds under `path`.
  explicit EffectPool(std::string path);
  // A pool for `effectTemplate`; call Prefill(preformNum) once it is owned by a shared pointer.
  EffectPool(std::string name, std::shared_ptr<platform::Template> effectTemplate);

  // `preformNum` new instances, recycled so they wait inactive.
  void Prefill(int preformNum);
  // The last idle instance, or a new one of the template (none when the pool has no template).
  EffectObject* GetEffect();
  void Recycle(EffectObject* obj);
  void Remove(EffectObject* obj);

  size_t IdleCount() const { return listObjs.size(); }
  const std::string& Path() const { return path; }
  const std::string& Name() const { return name; }

 private:
  EffectObject* MakeInstance();

  std::vector<platform::Ref<EffectObject>> listObjs;
  std::string path;
  std::string name;
  std::shared_ptr<platform::Template> effectTemplate;
};

}  // namespace qlFW
