// The simulated ad network's timed answers.
#include "framework/sdk/InEditorADSDK.h"

#include <functional>
#include <vector>

#include "framework/core/OneThreadSynchronizationContext.h"
#include "platform/tasks/Task.h"

namespace qlFW::SDK {
namespace {

using Callback = platform::Action<bool> InEditorADSDK::*;
using CloseCallback = platform::Action<> InEditorADSDK::*;

// One answer of the network: which stored callback it calls, with what. The slots are read when
// the answer runs, so a callback set meanwhile is the one called.
using Answer = std::function<void(InEditorADSDK&)>;

Answer With(Callback slot, bool value) {
  return [slot, value](InEditorADSDK& sdk) {
    if (const auto& action = sdk.*slot) action(value);
  };
}

Answer Closed(CloseCallback slot) {
  return [slot](InEditorADSDK& sdk) {
    if (const auto& action = sdk.*slot) action();
  };
}

// Sleeps before each answer on one worker and posts it to the main thread. A network destroyed
// meanwhile hears nothing.
void AnswerLater(InEditorADSDK& sdk, std::vector<Answer> answers) {
  OneThreadSynchronizationContext& context = OneThreadSynchronizationContext::Instance();
  platform::Ref<InEditorADSDK> target(&sdk);
  platform::Task::Run([&context, target, answers = std::move(answers)] {
    for (const Answer& answer : answers) {
      platform::Task::Sleep(InEditorADSDK::kStepSeconds);
      context.Post([target, answer](void*) {
        if (InEditorADSDK* live = target.Get()) answer(*live);
      }, nullptr);
    }
  });
}

}  // namespace

void InEditorADSDK::Init() {
  if (SDKInitAction) SDKInitAction(true);
}

void InEditorADSDK::RequestRewardedVideo() {
  AnswerLater(*this, {With(&InEditorADSDK::RewardedVedioLoadedAction, IsEditorAdEnable)});
}

void InEditorADSDK::RequestInterstitial() {
  AnswerLater(*this, {With(&InEditorADSDK::InterstitialLoadedAction, IsEditorAdEnable)});
}

void InEditorADSDK::ShowRewardedVideo() {
  AnswerLater(*this, {With(&InEditorADSDK::RewardedVedioShowAction, true),
                      With(&InEditorADSDK::RewardedVedioRewardedAction, true),
                      Closed(&InEditorADSDK::RewardedVedioCloseAction)});
}

void InEditorADSDK::ShowInterstitial() {
  AnswerLater(*this, {With(&InEditorADSDK::InterstitialShowAction, true), Closed(&InEditorADSDK::InterstitialCloseAction)});
}

void InEditorADSDK::SetInitAction(platform::Action<bool> initActon) { SDKInitAction = std::move(initActon); }

void InEditorADSDK::SetRewardedVedioAction(platform::Action<bool> loadedAction, platform::Action<bool> showAction,
                                           platform::Action<bool> rewardedAction, platform::Action<> closeAction) {
  RewardedVedioLoadedAction = std::move(loadedAction);
  RewardedVedioShowAction = std::move(showAction);
  RewardedVedioRewardedAction = std::move(rewardedAction);
  RewardedVedioCloseAction = std::move(closeAction);
}

void InEditorADSDK::SetInterstitialAction(platform::Action<bool> loadedAction, platform::Action<bool> showAction,
                                          platform::Action<> closeAction) {
  InterstitialLoadedAction = std::move(loadedAction);
  InterstitialShowAction = std::move(showAction);
  InterstitialCloseAction = std::move(closeAction);
}

}  // namespace qlFW::SDK
