// The game's one entry to the ad network: rewarded videos, interstitials and the banner. It pairs
// each show with the caller's completion callback, paces interstitials (a cool-down in seconds of
// real time and an every-n-th-attempt rule) and records every step of every ad under the request
// type that asked for it. Main thread only.
#pragma once
#include "framework/core/BehaviourSingleton.h"
#include "framework/sdk/AdPlacements.h"
#include "framework/sdk/AdTypes.h"
#include "framework/sdk/IAdSdk.h"
#include "platform/delegate/Delegate.h"
#include "platform/delegate/MulticastAction.h"

namespace qlFW::SDK {

class InEditorADSDK;

class AdSDKManager : public BehaviourSingleton<AdSDKManager>, public IAdSdk {
 public:
  // ---- the network, through the manager's bookkeeping ------------------------------------
  bool IsSDKInit() const override;
  // Puts the simulated network on this object and starts it; a ready network loads one ad of each kind.
  void Init() override;
  bool IsAvailableRewardedVideo() const override;
  bool IsAvailableInterstitial() const override;
  void RequestRewardedVideo() override;
  void RequestInterstitial() override;
  void ShowRewardedVideo() override;
  void ShowInterstitial() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  // ---- what the game calls -------------------------------------------------------------
  // rewardCallback(granted) when the video closes; adUnavailableCallback at once when none is ready.
  void TryShowRewardedVideo(platform::Action<> adUnavailableCallback, platform::Action<bool> rewardCallback,
                            EAdReqType reqType);
  // The same, with callBack(false) when none is ready.
  void ShowRewardedVideo(platform::Action<bool> callBack, EAdReqType reqType);
  // closeCallBack when the shown interstitial closes, or at once when none is shown.
  void TryShowInterstitial(platform::Action<> closeCallBack, EAdReqType reqType);
  // The interstitial pacing, the one way to change it.
  void SetInterstitialCD(int seconds, int intervalNum);
  float GetInterstitialCD() const { return InterstitialCD; }
  int GetInterstitialInterval() const { return InterstitialInterval; }

  // The ids from the remote ad configuration, kept for the network.
  void SetPlacements(const AdPlacements& placements) { this->placements = placements; }
  const AdPlacements& Placements() const { return placements; }

  platform::MulticastAction<bool> RequestRewardVedioHandle;
  platform::MulticastAction<> BannerClickHandle;

  // Raised by a network that shows a banner.
  void OnBannerClicked();

 private:
  IAdSdk* Network() const;

  void OnSdkInit(bool ok);
  void OnRewardedVideoLoaded(bool ok);
  void OnRewardedVideoShown(bool ok);
  void OnRewarded(bool granted);
  void OnRewardedVideoClosed();
  void OnInterstitialLoaded(bool ok);
  void OnInterstitialShown(bool ok);
  void OnInterstitialClosed();

  platform::Ref<InEditorADSDK> adSdk;
  platform::Action<bool> rewardedVideoRewardCallBack;
  platform::Action<> interstitialCloseCallBack;
  float lastInterstitialTime = 0;
  float InterstitialCD = 15;     // seconds
  int InterstitialInterval = 0;  // show every n-th eligible interstitial; 0: every one
  int InterstitialNum = 0;       // eligible attempts counted while InterstitialInterval is set
  AdPlacements placements;
  bool isGotReward = false;
  EAdReqType rewardvedioReqType = EAdReqType::Undefined;
  EAdReqType InterstitialReqType = EAdReqType::Undefined;
};

}  // namespace qlFW::SDK
