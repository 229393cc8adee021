// Turns the ad manager's steps into named analytics events for the back ends.
#pragma once
#include "framework/core/Singleton.h"
#include "framework/sdk/AdTypes.h"

namespace qlFW::SDK {

class SDKDataRecorder : public Singleton<SDKDataRecorder> {
 public:
  void RewardVedioRequest();
  void RewardVedioLoad(bool isSuccess);
  void RewardVedioShow();
  void RewardVedioFailed();
  void RewardVedioEnd();
  // The interstitial load that follows start-up.
  void InterstitialLoad(bool isSuccess);
  // The step's name for the request type; nothing for Undefined.
  void RecordADProcessEvent(EAdReqType reqType, EAdReqProcess reqProcess);
};

}  // namespace qlFW::SDK
