// A panel's catalogue entry: its layer, destroy policy, arrangement, class and template path
// (the path is also the panel's key in the UI manager).
#pragma once
#include <string>

#include "framework/ui/UIEnums.h"

namespace qlFW {

struct UIInfo {
  UIInfo(EUILayer layer, EUIDestroy destroy, EUIArrange arrange, std::string type, std::string resPath)
      : uiLayer(layer), uiDestory(destroy), uiArrange(arrange), uiType(std::move(type)), uiResPath(std::move(resPath)) {}

  EUILayer uiLayer;
  EUIDestroy uiDestory;
  EUIArrange uiArrange;
  std::string uiType;  // the panel class's name; the manager attaches the class the show request names
  std::string uiResPath;
};

}  // namespace qlFW
