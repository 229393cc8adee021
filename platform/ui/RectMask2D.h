// Clips everything below its object to its rectangle: nothing outside is drawn or takes the pointer.
#pragma once
#include "platform/core/Component.h"

namespace platform {

class RectMask2D : public Component {
 protected:
  bool TakesFrameHooks() const override { return false; }
};

}  // namespace platform
