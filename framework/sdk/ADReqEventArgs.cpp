// Event names per ad step, and the enumeration names they fall back to.
#include "framework/sdk/ADReqEventArgs.h"

namespace qlFW::SDK {

ADReqEventArgs::ADReqEventArgs(std::string requset, std::string show, std::string end, std::string failed)
    : Requset(std::move(requset)), Show(std::move(show)), End(std::move(end)), Failed(std::move(failed)) {
  eventDict[EAdReqProcess::REQUEST] = Requset;
  eventDict[EAdReqProcess::SHOW] = Show;
  eventDict[EAdReqProcess::END] = End;
  eventDict[EAdReqProcess::FAILED] = Failed;
}

std::string ADReqEventArgs::GetEvent(EAdReqProcess reqProcess) const {
  auto it = eventDict.find(reqProcess);
  if (it != eventDict.end()) return it->second;
  return std::string(ToString(reqProcess)) + "_Undefined";
}

}  // namespace qlFW::SDK
