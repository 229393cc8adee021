// A panel's catalogue entry: its layer, destroy policy, arrangement, class and template path
// (the path is also the panel's key in the UI manager).
#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

#include "framework/ui/UIEnums.h"

namespace qlFW {

struct UIInfo {
  UIInfo(EUILayer layer, EUIDestroy destroy, EUIArrange arrange, std::type_index type, std::string resPath)
      : uiLayer(layer), uiDestory(destroy), uiArrange(arrange), uiType(type), uiResPath(std::move(resPath)) {}

  EUILayer uiLayer;
  EUIDestroy uiDestory;
  EUIArrange uiArrange;
  std::type_index uiType;  // the manager attaches the class the show request names, not this one
  std::string uiResPath;
};

}  // namespace qlFW
