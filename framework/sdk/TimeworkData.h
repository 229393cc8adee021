// Measures the real time from a start to a send and hands the seconds to an action; a send with
// nothing started (or already sent) does nothing.
#pragma once
#include <string>

#include "platform/delegate/Delegate.h"

namespace qlFW::SDK {

class TimeworkData {
 public:
  TimeworkData(std::string signKey, platform::Action<float> dataAction);

  const std::string& SignKey() const { return signKey; }
  int ExtraInt = 0;  // free for the owner

  void Start();
  void Send();
  bool IsRunning() const { return startTime >= 0; }

 private:
  std::string signKey;
  double startTime = -1;
  platform::Action<float> dataAction;
};

}  // namespace qlFW::SDK
