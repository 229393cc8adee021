// A small hub of ad-step notifications: each notice raises its own subscribable list.
#pragma once
#include "framework/sdk/IAdNotice.h"
#include "platform/delegate/MulticastAction.h"

namespace qlFW::SDK {

class AdProcessNotice : public IAdNotice {
 public:
  void RequestNotice(EAdType adType) override { RequestHandle(adType); }
  void ShowNotice(EAdType adType) override { ShowHandle(adType); }
  void EndNotice(EAdType adType) override { EndHandle(adType); }
  void FailedNotice(EAdType adType) override { FailedHandle(adType); }

  platform::MulticastAction<EAdType> RequestHandle;
  platform::MulticastAction<EAdType> ShowHandle;
  platform::MulticastAction<EAdType> FailedHandle;
  platform::MulticastAction<EAdType> EndHandle;
};

}  // namespace qlFW::SDK
