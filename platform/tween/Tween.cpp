// Making value tweens, for each kind of value that can be tweened.
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform {

// Makes the record for a value tween and hands its ownership to the current engine's manager,
// returning only a handle. The getter and setter types take no part in deduction, so T comes from
// `end` or is written out, and plain lambdas convert.
template <class T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T end, float duration) {
  auto record = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end);
  // A negative duration counts as 0.
  record->duration = std::max(0.0f, duration);
  return Tween(TweenManager::Current().Add(std::move(record)));
}

// The template's body lives in this source file, so a value type without a line here compiles for
// callers but fails to link.
template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tween::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion, float);

}  // namespace platform
