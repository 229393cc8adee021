// A panel's catalogue entry: its layer, destroy policy, arrangement and template path (the path
// is also the panel's key in the UI manager). The panel's class comes from the show request.
#pragma once
#include <string>

#include "framework/ui/UIEnums.h"

namespace qlFW {

struct UIInfo {
  UIInfo(EUILayer layer, EUIDestroy destroy, EUIArrange arrange, std::string resPath)
      : uiLayer(layer), uiDestory(destroy), uiArrange(arrange), uiResPath(std::move(resPath)) {}

  EUILayer uiLayer;
  EUIDestroy uiDestory;
  EUIArrange uiArrange;
  std::string uiResPath;
};

}  // namespace qlFW
