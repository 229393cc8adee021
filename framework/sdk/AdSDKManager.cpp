// The ad manager's show requests, interstitial pacing and the network's answers.
#include "framework/sdk/AdSDKManager.h"

#include "framework/core/qlFWBase.h"
#include "framework/sdk/DataSDKManager.h"
#include "framework/sdk/InEditorADSDK.h"
#include "framework/sdk/SDKDataRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qlFW::SDK {
namespace {

SDKDataRecorder& Recorder() { return SDKDataRecorder::Instance(); }

// Calls `method` on the manager only while it lives: the network may answer after it is gone.
template <class... Args>
platform::Action<Args...> Guarded(AdSDKManager* manager, void (AdSDKManager::*method)(Args...)) {
  // The lambda holds this Ref rather than the raw pointer, and asks it again at each call whether
  // the manager still exists.
  platform::Ref<AdSDKManager> self(manager);
  return [self, method](Args... args) {
    if (AdSDKManager* live = self.Get()) (live->*method)(args...);
  };
}

}  // namespace

// Null until Init has run, so callers test the result. The availability queries below check adSdk
// themselves and can be polled without filling the log with this warning.
IAdSdk* AdSDKManager::Network() const {
  IAdSdk* network = adSdk.Get();
  if (!network) platform::Log::Warning("AdSDKManager: no ad network; Init was not called");
  return network;
}

bool AdSDKManager::IsSDKInit() const { return adSdk && adSdk->IsSDKInit(); }
bool AdSDKManager::IsAvailableRewardedVideo() const { return adSdk && adSdk->IsAvailableRewardedVideo(); }
bool AdSDKManager::IsAvailableInterstitial() const { return adSdk && adSdk->IsAvailableInterstitial(); }

void AdSDKManager::Init() {
  qlFWBase::Instance();  // the pump that runs the network's answers
  if (!adSdk) adSdk = GetSceneObject().AddComponent<InEditorADSDK>();
  adSdk->SetInitAction(Guarded(this, &AdSDKManager::OnSdkInit));
  adSdk->SetRewardedVedioAction(
      Guarded(this, &AdSDKManager::OnRewardedVideoLoaded), Guarded(this, &AdSDKManager::OnRewardedVideoShown),
      Guarded(this, &AdSDKManager::OnRewarded), Guarded(this, &AdSDKManager::OnRewardedVideoClosed));
  adSdk->SetInterstitialAction(Guarded(this, &AdSDKManager::OnInterstitialLoaded),
                               Guarded(this, &AdSDKManager::OnInterstitialShown),
                               Guarded(this, &AdSDKManager::OnInterstitialClosed));
  adSdk->Init();
}

void AdSDKManager::OnSdkInit(bool ok) {
  // After a failed start nothing is loaded here; a later TryShow call that finds no ad makes the
  // request.
  if (!ok) return;
  // Straight to the network: the first loads are not a request anybody made.
  adSdk->RequestInterstitial();
  adSdk->RequestRewardedVideo();
}

// ---- rewarded videos ----------------------------------------------------------------------

void AdSDKManager::TryShowRewardedVideo(platform::Action<> adUnavailableCallback, platform::Action<bool> rewardCallback,
                                        EAdReqType reqType) {
  // Stored before either branch, since the request, show and close records are all filed under it.
  rewardvedioReqType = reqType;
  if (IsAvailableRewardedVideo()) {
    // Clears the previous video's grant, so a video closed without a reward reports false.
    isGotReward = false;
    // Kept before the show begins, so it is there when the network reports the close.
    rewardedVideoRewardCallBack = std::move(rewardCallback);
    ShowRewardedVideo();
    return;
  }
  // The caller hears at once that there is no video. The request below only prepares a later
  // attempt; its video is not shown automatically.
  if (adUnavailableCallback) adUnavailableCallback();
  RequestRewardedVideo();
}

// The same callback serves both outcomes: false at once when no video is ready, or the value of
// isGotReward when the shown one closes.
void AdSDKManager::ShowRewardedVideo(platform::Action<bool> callBack, EAdReqType reqType) {
  platform::Action<> unavailable = [callBack] {
    if (callBack) callBack(false);
  };
  TryShowRewardedVideo(std::move(unavailable), callBack, reqType);
}

void AdSDKManager::RequestRewardedVideo() {
  Recorder().RewardVedioRequest();
  // Filed under the reason of the latest TryShowRewardedVideo call, or Undefined before the first
  // one.
  Recorder().RecordADProcessEvent(rewardvedioReqType, EAdReqProcess::REQUEST);
  if (IAdSdk* network = Network()) network->RequestRewardedVideo();
}

void AdSDKManager::ShowRewardedVideo() {
  if (IAdSdk* network = Network()) network->ShowRewardedVideo();
}

void AdSDKManager::OnRewardedVideoLoaded(bool ok) {
  Recorder().RewardVedioLoad(ok);
  RequestRewardVedioHandle(ok);
}

// A shown ad is one step towards the in-house analytics checker's goals.
void AdSDKManager::OnRewardedVideoShown(bool ok) {
  if (ok) {
    Recorder().RewardVedioShow();
    DataSDKManager::Instance().RewardShowCheck();
  } else
    Recorder().RewardVedioFailed();
  Recorder().RecordADProcessEvent(rewardvedioReqType, ok ? EAdReqProcess::SHOW : EAdReqProcess::FAILED);
}

// Only remembers the grant. The close handler passes it on, so the network has to report the
// reward before the close.
void AdSDKManager::OnRewarded(bool granted) { isGotReward = granted; }

void AdSDKManager::OnRewardedVideoClosed() {
  Recorder().RewardVedioEnd();
  Recorder().RecordADProcessEvent(rewardvedioReqType, EAdReqProcess::END);
  // Cleared before the call, so a caller that asks for the next video right away keeps its callback.
  platform::Action<bool> callback = std::move(rewardedVideoRewardCallBack);
  // Emptied explicitly, as a moved-from action is not relied on to be empty.
  rewardedVideoRewardCallBack = {};
  if (callback) callback(isGotReward);
}

// ---- interstitials ------------------------------------------------------------------------

void AdSDKManager::SetInterstitialCD(int seconds, int intervalNum) {
  InterstitialCD = static_cast<float>(seconds);
  // InterstitialNum is not reset, so a new interval continues the old count: with the count at 4
  // and an interval of 3, attempts 4 and 5 are skipped and 6 shows.
  InterstitialInterval = intervalNum;
}

void AdSDKManager::TryShowInterstitial(platform::Action<> closeCallBack, EAdReqType reqType) {
  InterstitialReqType = reqType;
  if (!IsAvailableInterstitial()) {
    // The caller continues at once, and the ad requested next is for a later attempt.
    if (closeCallBack) closeCallBack();
    RequestInterstitial();
    return;
  }
  float now = platform::Time::RealtimeSinceStartup();
  bool show = false;
  // With a cool-down of 15 and the last show at 100, an attempt at 114 is refused and one at 115
  // passes. The last time starts at 0, so the first 15 seconds after start-up show none either.
  if (InterstitialCD <= now - lastInterstitialTime) {
    if (InterstitialInterval == 0) {
      show = true;
    } else {
      // Counts from zero before the increment: with an interval of 3, n runs 0, 1, 2, 3 and the
      // first and fourth attempts show. Attempts without a ready ad or inside the cool-down never
      // get here and are not counted.
      int n = InterstitialNum++;
      show = n % InterstitialInterval == 0;
    }
  }
  // An attempt skipped by the interval leaves lastInterstitialTime alone, so the next one need not
  // wait out a new cool-down.
  if (!show) {
    if (closeCallBack) closeCallBack();
    return;
  }
  interstitialCloseCallBack = std::move(closeCallBack);
  // Measured from the start of the show, so the time the ad is on screen counts towards the
  // cool-down.
  lastInterstitialTime = now;
  ShowInterstitial();
}

void AdSDKManager::RequestInterstitial() {
  Recorder().RecordADProcessEvent(InterstitialReqType, EAdReqProcess::REQUEST);
  if (IAdSdk* network = Network()) network->RequestInterstitial();
}

void AdSDKManager::ShowInterstitial() {
  if (IAdSdk* network = Network()) network->ShowInterstitial();
}

void AdSDKManager::OnInterstitialLoaded(bool ok) {
  // Only the load that follows start-up is recorded: later loads answer a recorded request.
  if (InterstitialReqType == EAdReqType::Undefined) Recorder().InterstitialLoad(ok);
}

void AdSDKManager::OnInterstitialShown(bool ok) {
  if (ok) DataSDKManager::Instance().InterstitialShowCheck();
  Recorder().RecordADProcessEvent(InterstitialReqType, ok ? EAdReqProcess::SHOW : EAdReqProcess::FAILED);
}

void AdSDKManager::OnInterstitialClosed() {
  Recorder().RecordADProcessEvent(InterstitialReqType, EAdReqProcess::END);
  // Taken out before the call because the callback may ask for another interstitial, whose own
  // callback must not be wiped here.
  platform::Action<> callback = std::move(interstitialCloseCallBack);
  interstitialCloseCallBack = {};
  if (callback) callback();
}

// ---- banner -------------------------------------------------------------------------------

void AdSDKManager::ShowBanner() {
  // Banner calls pass straight to the network, with no analytics record and no stored callback.
  if (IAdSdk* network = Network()) network->ShowBanner();
}

void AdSDKManager::HideBanner() {
  if (IAdSdk* network = Network()) network->HideBanner();
}

void AdSDKManager::DestroyBanner() {
  if (IAdSdk* network = Network()) network->DestroyBanner();
}

void AdSDKManager::OnBannerClicked() { BannerClickHandle(); }

}  // namespace qlFW::SDK
