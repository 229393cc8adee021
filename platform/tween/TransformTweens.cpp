// The transform helpers: a getter and a setter of one pose part, linked to the transform.
#include "platform/tween/TransformTweens.h"

namespace platform {
namespace {

// Builds pose tweens from a pair of Transform member functions. Each public helper picks the
// getter and setter of one pose part and hands them to PoseTween, which wraps them in lambdas and
// links the tween to the transform. The overloads taking one scale number or Euler angles convert
// their end value and forward to the matching full version.
template <class T>
Tween PoseTween(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), T end, float duration) {
  Transform* t = &transform;  // the link kills the tween before the transform can go
  // The lambdas hold a bare pointer, so SetTarget must stay: the manager's pass and a sequence's
  // moves both test the target before they call into the tween.
  return Tween::To<T>([t, get] { return (t->*get)(); }, [t, set](T v) { (t->*set)(v); }, end, duration)
      .SetTarget(transform);
}

}  // namespace

Tween TweenMove(Transform& transform, Vector3 end, float duration) {
  return PoseTween(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween TweenLocalMove(Transform& transform, Vector3 end, float duration) {
  return PoseTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween TweenScale(Transform& transform, Vector3 end, float duration) {
  return PoseTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

// Scales evenly: an end of 2 becomes (2, 2, 2).
Tween TweenScale(Transform& transform, float end, float duration) {
  return TweenScale(transform, Vector3(end, end, end), duration);
}

Tween TweenRotate(Transform& transform, Quaternion end, float duration) {
  return PoseTween(transform, &Transform::Rotation, &Transform::SetRotation, end, duration);
}

// The angles become a single rotation, so the number of turns is lost: three quarters of a turn
// about one axis is reached by a quarter turn the other way.
Tween TweenRotate(Transform& transform, Vector3 endEuler, float duration) {
  return TweenRotate(transform, Quaternion::Euler(endEuler), duration);
}

Tween TweenLocalRotate(Transform& transform, Quaternion end, float duration) {
  return PoseTween(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, end, duration);
}

// Converts the angles up front like the world version, with the same loss of full turns, but
// relative to the parent.
Tween TweenLocalRotate(Transform& transform, Vector3 endEuler, float duration) {
  return TweenLocalRotate(transform, Quaternion::Euler(endEuler), duration);
}

}  // namespace platform
