// An animation controller: the named states a model can be in, each with its clip (a clip asset
// by path, or one written inside the controller) and a speed, and the state it starts in.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

struct AnimatorState {
  std::string name;
  std::string clipPath;                       // a clip asset ("Anim/Role/Walk"), or
  std::shared_ptr<const AnimationClip> clip;  // the clip written inside the controller
  float speed = 1.0f;
};

class AnimatorController {
 public:
  AnimatorController(std::vector<AnimatorState> states, size_t defaultState);

  const std::vector<AnimatorState>& States() const { return states_; }
  size_t DefaultState() const { return defaultState_; }
  // -1 when there is no state of that name.
  int FindState(const std::string& name) const;

 private:
  std::vector<AnimatorState> states_;
  size_t defaultState_;
};

}  // namespace platform
