// The rectangle of a screen-fitting view on the notched 1125 x 2436 phone.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"

namespace platform {
class FieldReader;
}

namespace qlFW {

// Shrinks its rectangle for the notch of the 1125 x 2436 phone (portrait and landscape), when it
// is created; other screens are left as they are.
class AutoSetAnchorPosForIphonex : public platform::Component {
 public:
  platform::Ref<platform::Canvas> mCanvas;

  // "mCanvas": the path of the object with the canvas.
  void ReadFields(const platform::FieldReader& fields);

 protected:
  void OnCreate() override;
};

}  // namespace qlFW
