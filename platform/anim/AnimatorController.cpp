// State lookup of an animation controller.
#include "platform/anim/AnimatorController.h"

#include "platform/core/Check.h"

namespace platform {

// Keeps the states and a default index into them; an empty list fails the check, since no index is
// below zero.
AnimatorController::AnimatorController(std::vector<AnimatorState> states, size_t defaultState)
    : states_(std::move(states)), defaultState_(defaultState) {
  DR_CHECK(defaultState_ < states_.size(),
           "an animator controller whose default state is not one of its states (the decoder checks it)");
}

int AnimatorController::FindState(const std::string& name) const {
  // With duplicate names the lowest index wins, and the comparison is exact, case included.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace platform
