// Sliding-hand loops.
#include "game/ui/SlideGuideLoop.h"

using namespace platform;

// Moves a hand to and fro along one axis. The loop's tweens read and write only the chosen
// coordinate, and their writes go through this function.
void PlaceOnAxis(RectTransform& hand, SlideAxis axis, float value) {
  Vector3 p = hand.AnchoredPosition3D();
  (axis == SlideAxis::X ? p.x : p.y) = value;
  hand.SetAnchoredPosition3D(p);
}

Sequence MakeSlideGuideLoop(RectTransform& hand, SlideAxis axis, float start, float end, float outSeconds,
                            float backSeconds) {
  // The loop runs on after this call returns, so its closures look the hand up through a Ref each
  // time; with the hand gone they read 0 and write nothing.
  Ref<RectTransform> target(&hand);
  auto get = [target, axis] {
    RectTransform* h = target.Get();
    if (!h) return 0.0f;
    return axis == SlideAxis::X ? h->AnchoredPosition3D().x : h->AnchoredPosition3D().y;
  };
  auto set = [target, axis](float v) {
    if (RectTransform* h = target.Get()) PlaceOnAxis(*h, axis, v);
  };
  Sequence s = Sequence::Create();
  s.Append(Tween::To<float>(get, set, end, outSeconds).SetTarget(hand))
      .Append(Tween::To<float>(get, set, start, backSeconds).SetTarget(hand))
      .SetEase(Ease::InOutSine)
      .SetLoops(-1)
      .SetTarget(hand);
  return s;
}
