// The display timer of pooled effects.
#include "framework/res/EffectObject.h"

#include "framework/res/EffectPool.h"
#include "platform/core/Time.h"

namespace qlFW {

void EffectObject::Show(float showSeconds) {
  timer = showSeconds;
  StartDisplay();
}

void EffectObject::StartDisplay() {
  isCountDown = true;
  platform::SceneObject& object = GetSceneObject();
  object.SetActive(false);
  object.SetActive(true);
}

void EffectObject::OnFrame() {
  if (!isCountDown) return;
  timer -= platform::Time::DeltaTime();
  if (timer > 0) return;
  isCountDown = false;
  if (auto owner = pool.lock()) owner->Recycle(this);
}

void EffectObject::OnDestroy() {
  if (auto owner = pool.lock()) owner->Remove(this);
}

}  // namespace qlFW
