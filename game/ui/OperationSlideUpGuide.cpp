// The up and down guide.
#include "game/ui/OperationSlideUpGuide.h"

#include "game/ui/SlideGuideLoop.h"

// Puts the hand at the start of its vertical path, where it waits for ShowGuide.
void OperationSlideUpGuide::Init() {
  imgPointer = Find<platform::Image>("Hand");
  if (platform::RectTransform* hand = imgPointer->Rectangle()) PlaceOnAxis(*hand, SlideAxis::Y, startYPos);
}

void OperationSlideUpGuide::ShowGuide() {
  platform::RectTransform* hand = imgPointer ? imgPointer->Rectangle() : nullptr;
  if (!hand) return;
  // A changed startYPos or endYPos has no effect on a loop that is still active, as that is only
  // restarted.
  ShowSequence([&] { return MakeSlideGuideLoop(*hand, SlideAxis::Y, startYPos, endYPos, 0.8f, 0.9f); });
}
