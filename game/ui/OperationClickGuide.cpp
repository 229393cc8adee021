// The click guide's loop.
#include "game/ui/OperationClickGuide.h"

#include "platform/tween/TransformTweens.h"

using namespace platform;

// Sets the ring to its small size and starts the tapping loop at once. The 0.6 set here is also
// the scale the loop ends on, so the ring does not jump when a round begins again.
void OperationClickGuide::Init() {
  imgBg = Find<Image>("Bg");
  imgPointer = Find<Image>("Hand");
  imgBg->GetTransform().SetLocalScale(Vector3::One() * 0.6f);
  ShowGuide();
}

void OperationClickGuide::ShowGuide() {
  ShowSequence([this] {
    Transform& hand = imgPointer->GetTransform();
    Transform& ring = imgBg->GetTransform();
    Sequence s = Sequence::Create();
    // Each Join runs beside the Append before it, so a round takes 0.4 + 0.2 + 0.4 = 1 s, the
    // middle part holding the pressed pose.
    s.Append(TweenScale(hand, 0.75f, 0.4f).SetEase(Ease::InSine))
        .Join(TweenScale(ring, 1.0f, 0.4f).SetEase(Ease::InSine))
        .AppendInterval(0.2f)
        .Append(TweenScale(hand, 1.0f, 0.4f).SetEase(Ease::InSine))
        .Join(TweenScale(ring, 0.6f, 0.4f).SetEase(Ease::InQuad))
        .SetLoops(-1)
        .SetTarget(GetSceneObject());
    return s;
  });
}
