// Runs an action once in the life of the installation, remembered under a preference key.
#pragma once
#include <string>

#include "platform/delegate/Delegate.h"

namespace qlFW::SDK {

class JustOnceData {
 public:
  JustOnceData(std::string signKey, platform::Action<> dataAction);

  const std::string& SignKey() const { return signKey; }
  bool IsFirst() const { return isFirst; }
  void Send();

 private:
  std::string signKey;
  bool isFirst = false;
  platform::Action<> dataAction;
};

}  // namespace qlFW::SDK
