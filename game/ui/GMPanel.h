// The GM panel: empty but for its close button. Nothing in the game opens it.
#pragma once
#include "framework/ui/PanelBase.h"

class GMPanel : public qlFW::PanelBase {
 protected:
  void Init() override {
    FindButton("CloseBtn", [this] { Close(); });
  }
};
