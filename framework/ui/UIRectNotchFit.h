// Keeps a panel's top edge below the unsafe band of a notched screen: on its first frame (or when
// asked) its rectangle's top moves down by the band's height in design units; an optional child
// reaches back up to cover the full screen.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class FieldReader;
}

namespace qlFW {

class UIRectNotchFit : public platform::Component {
 public:
  void ApplySafeArea();
  void SetKeepFullRect(platform::RectTransform* rect) { keepFullRect = rect; }
  // "keepFullRect": the path of the child that keeps covering the full screen.
  void ReadFields(const platform::FieldReader& fields);

 protected:
  void OnCreate() override { uiRect = dynamic_cast<platform::RectTransform*>(&GetTransform()); }
  void OnFirstFrame() override { ApplySafeArea(); }

 private:
  platform::Ref<platform::RectTransform> uiRect;
  platform::Ref<platform::RectTransform> keepFullRect;
};

}  // namespace qlFW
