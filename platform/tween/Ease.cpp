// The easing curves, in their usual closed forms.
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPower(float t, int n) { return Power(t, n); }
// InPower turned half round, so it starts fast and slows: t = 0.5 with n = 2 gives 1 - 0.25 =
// 0.75.
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// The factor 2^(n-1) makes both halves meet at 0.5: for n = 3, 4 * 0.125 on the left and 1 - 1/2
// on the right.
float InOutPower(float t, int n) { return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Without the clamp, OutQuad at 1.5 would fall back to 0.75.
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Mathf::PI / 2);
    case Ease::OutSine: return std::sin(t * Mathf::PI / 2);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
  }
  // Reached only by a value outside the enumerators, which then moves linearly.
  return t;
}

}  // namespace platform
