// Per-frame advance of the enabled animators.
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace platform {

AnimationSystem::AnimationSystem(Engine& engine) {
  engine.AddStage(FrameStage::Tweens, kStageOrder, [this] { Advance(); });
}

void AnimationSystem::Register(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) { std::erase(animators_, &animator); }

// Posing runs no hooks, so the list cannot change under the walk.
void AnimationSystem::Advance() {
  float dt = Time::DeltaTime();
  for (Animator* animator : animators_) animator->Advance(dt);
}

}  // namespace platform
