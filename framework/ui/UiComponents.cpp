// The UI framework's scene components.
#include "framework/ui/UiComponents.h"

#include "framework/ui/AutoSetAnchorPosForIphonex.h"
#include "framework/ui/UIRectNotchFit.h"
#include "platform/assets/ComponentRegistry.h"

namespace qlFW {

// Ties each component class to the name string that data files use for it, so a string must change
// together with those files.
void RegisterUiComponents() {
  platform::ComponentRegistry::Register<UIRectNotchFit>("UIRectNotchFit");
  platform::ComponentRegistry::Register<AutoSetAnchorPosForIphonex>("AutoSetAnchorPosForIphonex");
}

}  // namespace qlFW
