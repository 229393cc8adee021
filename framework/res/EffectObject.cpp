// The display timer of pooled effects.
#include "framework/res/EffectObject.h"

#include "framework/res/EffectPool.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystemRenderer.h"

namespace qlFW {

// An effect instance gathers its particle systems once, then runs a countdown each time it is
// displayed. StartDisplay arms the countdown, OnFrame runs it down, and at zero the instance goes
// back to its pool, which it holds only weakly.
void EffectObject::OnCreate() {
  for (platform::ParticleSystem* system : GetSceneObject().GetComponentsInChildren<platform::ParticleSystem>(true))
    particleSystems.emplace_back(system);
}

void EffectObject::SetMainColor(platform::Color color) {
  for (auto& system : particleSystems)
    if (platform::ParticleSystem* s = system.Get()) s->startColor = color;
}

void EffectObject::Setmat(std::shared_ptr<platform::Material> mat) {
  for (auto& system : particleSystems)
    if (platform::ParticleSystem* s = system.Get())
      if (auto* renderer = s->GetComponent<platform::ParticleSystemRenderer>()) renderer->SetSharedMaterial(mat);
}

void EffectObject::Show(float showSeconds) {
  timer = showSeconds;
  StartDisplay();
}

void EffectObject::StartDisplay() {
  // The time must be set before this, as OnFrame counts down whatever timer holds.
  isCountDown = true;
  platform::SceneObject& object = GetSceneObject();
  object.SetActive(false);
  object.SetActive(true);
}

void EffectObject::OnFrame() {
  if (!isCountDown) return;
  // With 0.03 seconds left and frames of 0.02, timer goes to 0.01 and then -0.01, so the second
  // frame recycles.
  timer -= platform::Time::DeltaTime();
  if (timer > 0) return;
  isCountDown = false;
  if (auto owner = pool.lock()) owner->Recycle(this);
}

void EffectObject::OnDestroy() {
  if (auto owner = pool.lock()) owner->Remove(this);
}

}  // namespace qlFW
