// A tween: animates one value from where it stands to an end value over a duration with an
// ease, through a getter and a setter. Floats, ints (rounded), 2D and 3D vectors, colours and
// rotations (along the shorter arc) can be tweened. It starts moving in the next frame.
//
//   Tween t = Tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
//                 .SetEase(Ease::InSine).SetTarget(image).OnComplete([&] { Ready(); });
//
// Link it to the object it works on (SetTarget) so that it dies with it; the transform helpers
// of TransformTweens.h do.
#pragma once
#include <functional>
#include <type_traits>

#include "platform/tween/TweenHandle.h"

namespace platform {

class Tween final : public TweenSettings<Tween> {
 public:
  Tween() = default;

  template <class T>
  static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T end, float duration);

 private:
  friend class Sequence;
  using TweenSettings<Tween>::TweenSettings;
};

}  // namespace platform
