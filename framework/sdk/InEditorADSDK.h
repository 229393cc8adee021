// The simulated ad network: every ad is available while IsEditorAdEnable holds, and each answer
// comes after 500 ms of wall-clock time, slept on a worker task and posted to the main-thread
// context, so it runs at the framework pump of a later frame, in posting order.
#pragma once
#include "framework/sdk/IAdSdk.h"
#include "platform/core/Component.h"
#include "platform/delegate/Delegate.h"

namespace qlFW::SDK {

class InEditorADSDK : public platform::Component, public IAdSdk {
 public:
  static constexpr double kStepSeconds = 0.5;

  bool IsSDKInit() const override { return true; }
  void Init() override;
  bool IsAvailableRewardedVideo() const override { return IsEditorAdEnable; }
  bool IsAvailableInterstitial() const override { return IsEditorAdEnable; }
  void RequestRewardedVideo() override;
  void RequestInterstitial() override;
  void ShowRewardedVideo() override;
  void ShowInterstitial() override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}

  void SetInitAction(platform::Action<bool> initActon);
  void SetRewardedVedioAction(platform::Action<bool> loadedAction, platform::Action<bool> showAction,
                              platform::Action<bool> rewardedAction, platform::Action<> closeAction);
  void SetInterstitialAction(platform::Action<bool> loadedAction, platform::Action<bool> showAction,
                             platform::Action<> closeAction);

  bool IsEditorAdEnable = true;

 private:
  platform::Action<bool> SDKInitAction;
  platform::Action<bool> RewardedVedioLoadedAction;
  platform::Action<bool> RewardedVedioShowAction;
  platform::Action<bool> RewardedVedioRewardedAction;
  platform::Action<> RewardedVedioCloseAction;
  platform::Action<bool> InterstitialLoadedAction;
  platform::Action<bool> InterstitialShowAction;
  platform::Action<> InterstitialCloseAction;
};

}  // namespace qlFW::SDK
