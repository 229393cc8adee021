// Notifications of the steps of an ad, by kind of ad.
#pragma once
#include "framework/sdk/AdTypes.h"

namespace qlFW::SDK {

class IAdNotice {
 public:
  virtual ~IAdNotice() = default;
  virtual void RequestNotice(EAdType adType) = 0;
  virtual void ShowNotice(EAdType adType) = 0;
  virtual void EndNotice(EAdType adType) = 0;
  virtual void FailedNotice(EAdType adType) = 0;
};

}  // namespace qlFW::SDK
