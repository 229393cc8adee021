// A panel catalogue as localisation sees it: the entry of a panel by its name.
#pragma once
#include <string>

#include "framework/ui/UIInfo.h"

namespace qlFW {

class IUIMake {
 public:
  virtual ~IUIMake() = default;
  // A name without an entry is a key-not-found error (std::out_of_range).
  virtual UIInfo GetInfo(const std::string& uiName) = 0;
};

}  // namespace qlFW
