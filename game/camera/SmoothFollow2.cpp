// The follow rig's follow, moves and looks.
#include "game/camera/SmoothFollow2.h"

#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"

using platform::Ease;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

// Moves a rig whose child "Main Camera" has its own local pose, so following and shaking work on
// different transforms. Normally OnLateFrame() eases the rig after its target; the scripted moves
// set cancelFollow first, since both would otherwise write the rig's position or rotation. Nothing
// here clears that flag again.
platform::Ref<SmoothFollow2> SmoothFollow2::Instance;

void SmoothFollow2::OnCreate() {
  Instance = this;
  selfTrans = &GetTransform();
  camTrans = GetTransform().Find("Main Camera");
  shaker = camTrans ? camTrans->GetSceneObject().GetComponent<CameraShake>() : nullptr;
}

void SmoothFollow2::OnFirstFrame() {
  orgRotation = selfTrans->Rotation();
  // The offset runs from rig to target, so following subtracts it: target at z 10 and rig at z 4
  // give 6, and the rig aims for target z - 6.
  if (Transform* t = target.Get()) posOffset = t->Position() - selfTrans->Position();
}

void SmoothFollow2::OnFrame() {
  if (!moveAndLook) return;
  if (Transform* t = target.Get()) selfTrans->LookAt(t->Position() + Vector3::Up() * kLookAboveTarget);
}

void SmoothFollow2::OnLateFrame() {
  Transform* t = target.Get();
  if (!t || cancelFollow) return;
  // The share of the remaining way covered this frame: a damping of 5 at 0.02 seconds gives a
  // tenth.
  float step = posDamping * platform::Time::DeltaTime();
  selfTrans->SetPosition(Vector3::Lerp(selfTrans->Position(), t->Position() - posOffset, step));
  if (lookAtTarget)
    selfTrans->LookAt(t->Position());
  else
    selfTrans->SetLocalRotation(orgRotation);
}

// Call after the first frame, because OnFirstFrame() takes the rotation and offset from the scene.
void SmoothFollow2::SetTarget(Transform* newTarget, Quaternion rotation, Vector3 offset, bool isLookat) {
  target = newTarget;
  orgRotation = rotation;
  posOffset = offset;
  lookAtTarget = isLookat;
}

void SmoothFollow2::SetTarget(Transform* newTarget, bool isLookat) {
  target = newTarget;
  lookAtTarget = isLookat;
}

void SmoothFollow2::MoveToPos(Vector3 pos, Quaternion rot, float second) {
  cancelFollow = true;
  platform::TweenMove(*selfTrans, pos, second).SetEase(Ease::InSine);
  platform::TweenRotate(*selfTrans, rot, second).SetEase(Ease::InSine);
}

void SmoothFollow2::MoveCamera(Vector3 pos, Quaternion rot) {
  Transform* cam = camTrans.Get();
  if (!cam) return;
  platform::TweenLocalMove(*cam, pos, kCameraMoveSeconds).SetEase(Ease::OutSine);
  platform::TweenLocalRotate(*cam, rot, kCameraMoveSeconds).SetEase(Ease::OutSine);
}

void SmoothFollow2::ResetCamera() {
  Transform* cam = camTrans.Get();
  if (!cam) return;
  cam->SetLocalPosition(Vector3::Zero());
  cam->SetLocalRotation(Quaternion::Identity());
}

void SmoothFollow2::LookTarget(Transform* lookTarget) {
  cancelFollow = true;
  if (!lookTarget) return;
  Vector3 towards = lookTarget->Position() - selfTrans->Position();
  // Too close to the target there is no direction to turn to.
  if (towards.SqrMagnitude() < 1e-10f) return;
  platform::TweenRotate(*selfTrans, Quaternion::LookRotation(towards), kLookSeconds).SetEase(Ease::Linear);
}

void SmoothFollow2::MoveAndLooKAt(Vector3 pos, Transform* lookTarget) {
  cancelFollow = true;
  moveAndLook = true;
  target = lookTarget;
  // The tween may outlast the rig, so the callback asks the reference again before touching it.
  // Until then OnFrame() keeps the rig turned to the target.
  platform::Ref<SmoothFollow2> self(this);
  platform::TweenMove(*selfTrans, pos, kLookSeconds).SetEase(Ease::Linear).OnComplete([self] {
    if (SmoothFollow2* rig = self.Get()) rig->moveAndLook = false;
  });
}

void SmoothFollow2::Shake() {
  if (CameraShake* s = shaker.Get()) s->Shake();
}
