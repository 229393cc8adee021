// Easing curves: how a tween's progress in [0, 1] maps to the share of the way it has moved.
#pragma once

namespace platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
};

// What a tween uses when it is given no ease; sequences run linear unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` is clamped to [0, 1]; every curve starts at 0 and ends at 1.
float ApplyEase(Ease ease, float t);

}  // namespace platform
