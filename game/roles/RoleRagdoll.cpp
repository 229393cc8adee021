// The ragdoll's limbs.
#include "game/roles/RoleRagdoll.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using platform::Collider;
using platform::Rigidbody;

namespace {
// Applied once as an impulse, so the resulting speed depends on mass: a body of mass 10 gains 30
// units per second.
constexpr float kKick = 300;
constexpr float kThrowUp = 3;
}  // namespace

// Collects the limbs and parks them: kinematic and trigger-only, they follow the animation until
// EnableRagdoll hands them to physics.
void RoleRagdoll::OnCreate() {
  mainRigibody = GetComponent<Rigidbody>();
  roleAnimator = GetComponent<platform::Animator>();
  isRagdollEnable = false;
  for (Rigidbody* body : GetSceneObject().GetComponentsInChildren<Rigidbody>(true)) {
    // The role's own body keeps its settings; it is no limb.
    if (body == mainRigibody.Get()) continue;
    body->isKinematic = true;
    Collider* collider = body->GetComponent<Collider>();
    if (collider) collider->isTrigger = true;
    ragdollRigidbodys.push_back(body);
    // Added even when null, so both lists share one index per limb.
    ragdollColliders.push_back(collider);
  }
}

void RoleRagdoll::EnableRagdoll(std::function<void()> endCallback) {
  for (size_t i = 0; i < ragdollRigidbodys.size(); ++i) {
    if (Rigidbody* body = ragdollRigidbodys[i].Get()) body->isKinematic = false;
    if (Collider* collider = ragdollColliders[i].Get()) collider->isTrigger = false;
  }
  if (Rigidbody* main = mainRigibody.Get()) {
    // The role's own collider would otherwise push against the limbs inside it.
    if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
    main->isKinematic = true;
  }
  isRagdollEnable = true;
  // The callback is run by this routine, so it comes only on a model with an animator.
  if (roleAnimator) StartRoutine(StopAnimation(std::move(endCallback)));
}

platform::Routine RoleRagdoll::StopAnimation(std::function<void()> endCallback) {
  // The animator goes off after this frame's work, and the callback waits one more frame, so a
  // force it adds is not overwritten by an animated pose.
  co_await platform::WaitForEndOfFrame{};
  if (platform::Animator* animator = roleAnimator.Get()) animator->SetEnabled(false);
  co_await platform::NextFrame{};
  if (endCallback) endCallback();
}

void RoleRagdoll::Kick() {
  // The callback runs a frame later, when the role may be gone; the reference then reads as null.
  platform::Ref<RoleRagdoll> self(this);
  EnableRagdoll([self] {
    RoleRagdoll* ragdoll = self.Get();
    if (!ragdoll || ragdoll->ragdollRigidbodys.empty()) return;
    if (Rigidbody* first = ragdoll->ragdollRigidbodys.front().Get())
      first->AddForce(ragdoll->GetTransform().Forward() * kKick, platform::ForceMode::Impulse);
  });
}

void RoleRagdoll::Kick(platform::Transform& target) {
  platform::Ref<RoleRagdoll> self(this);
  // Looked up now but checked again in the callback, as the body may disappear during the wait.
  platform::Ref<Rigidbody> body = target.GetSceneObject().GetComponentInChildren<Rigidbody>(true);
  EnableRagdoll([self, body] {
    RoleRagdoll* ragdoll = self.Get();
    if (Rigidbody* kicked = body.Get(); ragdoll && kicked)
      kicked->AddForce(ragdoll->GetTransform().Forward() * kKick, platform::ForceMode::Impulse);
  });
}

void RoleRagdoll::ThrowUp() {
  for (auto& limb : ragdollRigidbodys)
    if (Rigidbody* body = limb.Get())
      body->AddForce(platform::Vector3::Up() * kThrowUp, platform::ForceMode::Acceleration);
}
