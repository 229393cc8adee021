// Counting, sizing and placing the diamond counter.
#include "game/ui/DiamondView.h"

#include "platform/ui/CanvasSpace.h"
#include "platform/ui/TweenShortcuts.h"

using namespace platform;

// Keeps the background fitted to the number by a fixed margin, measured here from the layout: a
// 160 wide background around a 60 wide number gives 100, so a 90 wide number later gets 190.
void DiamondView::Init() {
  rectIcon = FindRectTransform("Icon");
  txtValue = Find<Text>("Num");
  rectBg = FindRectTransform("Bg");
  offset = rectBg->SizeDelta().x - txtValue->PreferredWidth();
}

void DiamondView::SetNum(int value) {
  currValue = value;
  txtValue->SetText(std::to_string(value));
  CheckBgSize();
}

void DiamondView::AddValue(int value) {
  int start = currValue;
  // The total changes at once and only the text lags behind; the background is fitted again when
  // the count ends.
  currValue += value;
  TweenCount(*txtValue, start, currValue, kCountSeconds).SetEase(Ease::OutQuad).OnComplete([this] { CheckBgSize(); });
}

void DiamondView::CheckBgSize() {
  RectTransform* bg = rectBg.Get();
  bg->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, txtValue->PreferredWidth() + offset);
}

Vector3 DiamondView::GetIconRectPos(RectTransform& parent) const {
  Vector2 screen = CanvasSpace::LocalToScreenPoint(*rectIcon, {0, 0});
  Vector2 local;
  if (!CanvasSpace::ScreenToLocalPoint(parent, screen, local)) return {};
  return {local.x, local.y, 0};
}
