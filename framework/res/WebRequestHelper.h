// A scene component kept for the scenes that carry it: web requests are made through
// ResManager's routines, so it has no work of its own in any frame.
#pragma once
#include "platform/core/Component.h"

namespace qlFW::Res {

class WebRequestHelper : public platform::Component {
 protected:
  bool TakesFrameHooks() const override { return false; }
  std::unique_ptr<platform::Component> Copy() const override { return CopyOf(*this); }
};

}  // namespace qlFW::Res
