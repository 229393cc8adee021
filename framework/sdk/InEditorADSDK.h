// The simulated ad network: every ad is available while IsEditorAdEnable holds, and each answer
// comes 500 ms after the last. A load's answer is slept on a worker task and posted to the
// main-thread context, so it runs at the framework pump of a later frame, in posting order; a
// shown ad's answers come in the frames' real time, so a replay sees them on the frames its
// recording did. Where the game's UI root is up, a shown ad puts its full-screen card on the top
// layer until it closes (a rewarded video may be left early there, which grants nothing and
// closes it at once), and the banner is a strip where the banner rectangle says. Headless the
// same happens, only nothing is drawn.
#pragma once
#include <memory>

#include "framework/sdk/IAdSdk.h"
#include "platform/core/Component.h"
#include "platform/delegate/Delegate.h"

namespace qlFW::SDK {

class InEditorADSDK : public platform::Component, public IAdSdk {
 public:
  static constexpr double kStepSeconds = 0.5;
  static constexpr const char* kBannerPath = "UI/Ads/AdBanner";

  bool IsSDKInit() const override { return true; }
  void Init() override;
  bool IsAvailableRewardedVideo() const override { return IsEditorAdEnable; }
  bool IsAvailableInterstitial() const override { return IsEditorAdEnable; }
  void RequestRewardedVideo() override;
  void RequestInterstitial() override;
  void ShowRewardedVideo() override;
  void ShowInterstitial() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override { HideBanner(); }

  void SetInitAction(platform::Action<bool> initActon);
  void SetRewardedVedioAction(platform::Action<bool> loadedAction, platform::Action<bool> showAction,
                              platform::Action<bool> rewardedAction, platform::Action<> closeAction);
  void SetInterstitialAction(platform::Action<bool> loadedAction, platform::Action<bool> showAction,
                             platform::Action<> closeAction);

  bool IsEditorAdEnable = true;

 private:
  struct Show;
  // The card of a show that has just been shown; none without the UI root.
  void OpenCard(const std::shared_ptr<Show>& show, float seconds, bool leavable);
  static void CloseCard(Show& show);
  void LeaveVideo(Show& show);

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
