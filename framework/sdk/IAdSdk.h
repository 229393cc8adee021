// What the game asks of an ad network: start it, ask for and show rewarded videos and
// interstitials, and show, hide and drop the banner. Answers come back through the callbacks
// the network was given, on the main thread.
#pragma once

namespace qlFW::SDK {

class IAdSdk {
 public:
  virtual ~IAdSdk() = default;

  virtual bool IsSDKInit() const = 0;
  virtual void Init() = 0;
  virtual bool IsAvailableRewardedVideo() const = 0;
  virtual bool IsAvailableInterstitial() const = 0;
  virtual void RequestRewardedVideo() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace qlFW::SDK
