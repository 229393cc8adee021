// The analytics event names of one ad request type, one per step of the ad.
#pragma once
#include <map>
#include <string>

#include "framework/sdk/AdTypes.h"

namespace qlFW::SDK {

class ADReqEventArgs {
 public:
  // No names: every step answers its "_Undefined" name.
  ADReqEventArgs() = default;
  ADReqEventArgs(std::string requset, std::string show, std::string end, std::string failed);

  // The step's name, or the step's own name followed by "_Undefined" when there is none.
  std::string GetEvent(EAdReqProcess reqProcess) const;

  std::string Requset;
  std::string Show;
  std::string End;
  std::string Failed;
  std::map<EAdReqProcess, std::string> eventDict;
};

}  // namespace qlFW::SDK
