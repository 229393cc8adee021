// Switches a character model to physics-driven limbs: every body below it but its own starts
// kinematic with a trigger collider; enabling the ragdoll lets them fall, stops the animation
// at the end of the frame and, a frame later, calls back (a kick pushes the first limb).
#pragma once
#include <functional>
#include <vector>

#include "platform/routine/RoutineHost.h"

namespace platform {
class Animator;
class Collider;
class Rigidbody;
}  // namespace platform

class RoleRagdoll : public platform::RoutineHost {
 public:
  bool isRagdollEnable = false;

  // The callback comes only when the model has an animation controller to stop.
  void EnableRagdoll(std::function<void()> endCallback);
  void Kick();
  void Kick(platform::Transform& target);
  void ThrowUp();

  size_t LimbCount() const { return ragdollRigidbodys.size(); }

 protected:
  void OnCreate() override;

 private:
  platform::Routine StopAnimation(std::function<void()> endCallback);

  std::vector<platform::Ref<platform::Rigidbody>> ragdollRigidbodys;
  std::vector<platform::Ref<platform::Collider>> ragdollColliders;  // of the same limbs, in order
  platform::Ref<platform::Rigidbody> mainRigibody;
  platform::Ref<platform::Animator> roleAnimator;
};
