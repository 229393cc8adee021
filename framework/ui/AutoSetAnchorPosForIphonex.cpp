// Notch insets for the 1125 x 2436 screen, in design units of the canvas's reference height.
#include "framework/ui/AutoSetAnchorPosForIphonex.h"

#include "platform/assets/FieldReader.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace qlFW {

using namespace platform;

// Insets a rectangle on screens of exactly 1125 x 2436 pixels, in either orientation, by scaling
// pixel margins to the scaler's reference height. It needs a RectTransform and a scaler on the
// mCanvas object, and otherwise changes nothing.
void AutoSetAnchorPosForIphonex::OnCreate() {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  Canvas* canvas = mCanvas.Get();
  CanvasScaler* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
  if (!rect || !scaler) return;
  float R = scaler->ReferenceResolution().y;
  int w = Device::ScreenWidth(), h = Device::ScreenHeight();
  if (w == 1125 && h == 2436) {
    // A reference height of 1218 gives 66 units at the top and at the bottom.
    float inset = R * 0.054187194f;  // 132 / 2436
    rect->SetOffsetMin({0, inset});
    rect->SetOffsetMax({0, -inset});
  } else if (w == 2436 && h == 1125) {
    // A reference height of 1125 gives 132 units at each side and 63 at the bottom.
    float side = R / 1125 * 132;
    rect->SetOffsetMin({side, R * 0.056f});
    rect->SetOffsetMax({-side, 0});
  }
}

void AutoSetAnchorPosForIphonex::ReadFields(const FieldReader& fields) { fields.Read("mCanvas", mCanvas); }

}  // namespace qlFW
