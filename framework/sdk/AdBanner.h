// The simulated ad network's banner strip, on the top layer where the banner rectangle of the
// screen (ADScreenSizeHelper) puts it: 100 design units high at the bottom, raised on notched
// screens. It lets the pointer through to nothing: its picture takes no presses.
#pragma once
#include "framework/ui/PanelBase.h"

namespace qlFW::SDK {

class AdBanner : public PanelBase {
 public:
  void OnData(const PanelArgs& args) override;
};

}  // namespace qlFW::SDK
