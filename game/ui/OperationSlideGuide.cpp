// The sideways guide.
#include "game/ui/OperationSlideGuide.h"

#include "game/ui/SlideGuideLoop.h"

// Places the hand at the start of its sideways path and leaves it still until ShowGuide.
void OperationSlideGuide::Init() {
  imgPointer = Find<platform::Image>("Hand");
  if (platform::RectTransform* hand = imgPointer->Rectangle()) PlaceOnAxis(*hand, SlideAxis::X, startXPos);
}

void OperationSlideGuide::ShowGuide() {
  platform::RectTransform* hand = imgPointer ? imgPointer->Rectangle() : nullptr;
  if (!hand) return;
  // The positions are read only when the loop is built; while it is active, a further call just
  // restarts it.
  ShowSequence([&] { return MakeSlideGuideLoop(*hand, SlideAxis::X, startXPos, endXPos, 1.3f, 1.4f); });
}
