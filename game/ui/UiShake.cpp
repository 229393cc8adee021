// The shake's tween.
#include "game/ui/UiShake.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/tween/Tween.h"

using namespace platform;

namespace UiShake {

// Tweens a progress value from 0 to 1 and works out the element's x from it at each step; getter
// and setter share that value through a heap-held float, which outlives this call.
void Sideways(RectTransform& rect, float restX) {
  Ref<RectTransform> target = &rect;
  auto phase = std::make_shared<float>(0.0f);
  Tween::To<float>([phase] { return *phase; },
                   [phase, target, restX](float t) {
                     *phase = t;
                     if (!target) return;
                     // The sine makes three full turns while (1 - t) shrinks them to nothing: at t
                     // = 0.25 it is sin(1.5π) = -1, so the offset is 14 * -1 * 0.75 = -10.5.
                     float offset = kPixels * std::sin(t * 6 * std::numbers::pi_v<float>) * (1 - t);
                     target->SetAnchoredPosition({restX + offset, target->AnchoredPosition().y});
                   },
                   1.0f, kSeconds)
      .SetTarget(rect);
}

}  // namespace UiShake
