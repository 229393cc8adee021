// State lookup of an animation controller.
#include "platform/anim/AnimatorController.h"

#include <cassert>

namespace platform {

// Keeps the states in the order given and turns names into indices into that list; the default
// index must lie inside it, so an empty list fails the assertion.
AnimatorController::AnimatorController(std::vector<AnimatorState> states, size_t defaultState)
    : states_(std::move(states)), defaultState_(defaultState) {
  assert(defaultState_ < states_.size() && "the decoder checks the default state");
}

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace platform
