// Tweens of a transform's pose: world or local position, local scale, world or local rotation
// (to a rotation or to Euler angles, along the shorter arc). Each is linked to the transform,
// so it dies quietly with its object.
#pragma once
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {

Tween TweenMove(Transform& transform, Vector3 end, float duration);
Tween TweenLocalMove(Transform& transform, Vector3 end, float duration);
Tween TweenScale(Transform& transform, Vector3 end, float duration);
Tween TweenScale(Transform& transform, float end, float duration);
Tween TweenRotate(Transform& transform, Quaternion end, float duration);
Tween TweenRotate(Transform& transform, Vector3 endEuler, float duration);
Tween TweenLocalRotate(Transform& transform, Quaternion end, float duration);
Tween TweenLocalRotate(Transform& transform, Vector3 endEuler, float duration);

}  // namespace platform
