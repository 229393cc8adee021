// The engine's animation service: once a frame, after the tweens and before the late-frame hooks,
// every enabled animator advances by the frame's scaled time and poses its transforms.
#pragma once
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class Animator;

class AnimationSystem : public EngineService {
 public:
  // Within the tweens stage, after the tweens themselves.
  static constexpr int kStageOrder = 1000;

  explicit AnimationSystem(Engine& engine);

  void Register(Animator& animator);
  void Unregister(Animator& animator);

 private:
  void Advance();

  std::vector<Animator*> animators_;  // enabled ones; each leaves in its disable hook
};

}  // namespace platform
