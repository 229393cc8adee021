// Names of the ad enumerations.
#include "framework/sdk/AdTypes.h"

namespace qlFW::SDK {

std::string_view ToString(EAdReqProcess process) {
  switch (process) {
    case EAdReqProcess::REQUEST: return "REQUEST";
    case EAdReqProcess::SHOW: return "SHOW";
    case EAdReqProcess::END: return "END";
    case EAdReqProcess::FAILED: return "FAILED";
  }
  // Reached only by a value outside the four enumerators, such as one cast from an integer.
  return "UNKNOWN";
}

}  // namespace qlFW::SDK
