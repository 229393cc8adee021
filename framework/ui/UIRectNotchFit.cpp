// Safe-area fitting.
#include "framework/ui/UIRectNotchFit.h"

#include "framework/ui/UIManager.h"
#include "platform/assets/FieldReader.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"

namespace qlFW {

using namespace platform;

// Turns the gap between the safe area's top and the canvas top into design units, then offsets the
// two rectangles in opposite directions so they cancel out.
void UIRectNotchFit::ApplySafeArea() {
  RectTransform* rect = uiRect.Get();
  if (!rect) return;
  Canvas* canvas = UIManager::Instance().RootCanvas();
  float canvasPixelHeight = canvas ? canvas->PixelRect().height : static_cast<float>(Device::ScreenHeight());
  if (canvasPixelHeight <= 0) return;
  float top = Device::SafeArea().YMax();
  // For a canvas 2000 pixels high, a safe top at 1900 and a canvas size of 1000, e is 50.
  float e = (1 - top / canvasPixelHeight) * UIManager::Instance().CanvasSize().y;
  rect->SetOffsetMax({0, -e});
  if (RectTransform* full = keepFullRect.Get()) full->SetOffsetMax({full->OffsetMax().x, e});
}

void UIRectNotchFit::ReadFields(const FieldReader& fields) { fields.Read("keepFullRect", keepFullRect); }

}  // namespace qlFW
