// The simulated ad network's timed answers, its cards and its banner.
#include "framework/sdk/InEditorADSDK.h"

#include <functional>
#include <vector>

#include "framework/core/OneThreadSynchronizationContext.h"
#include "framework/sdk/AdBanner.h"
#include "framework/sdk/AdCard.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/tasks/Task.h"

namespace qlFW::SDK {

// One shown ad: its card once it is up, and whether the player left it, after which the answers
// still owed for it are dropped.
struct InEditorADSDK::Show {
  platform::Ref<AdCard> card;
  bool ended = false;
};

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
      context.Post(
          [target, answer](void*) {
            if (InEditorADSDK* live = target.Get()) answer(*live);
          },
          nullptr);
    }
  });
}

// The cards and the banner go on the game's UI; the framework's own tests run without one.
UIManager* GameUi() {
  if (!platform::Engine::Current().Scenes().Find(UIManager::kRootName)) return nullptr;
  return &UIManager::Instance();
}

// A shown ad's answers come in the frames' own real time, a step apart, so that a recorded run and
// its replay see the card come and go on the same frames.
platform::Routine AnswerInFrames(InEditorADSDK& sdk, std::vector<Answer> answers) {
  for (const Answer& answer : answers) {
    co_await platform::WaitForSecondsRealtime{static_cast<float>(InEditorADSDK::kStepSeconds)};
    answer(sdk);
  }
}

void AnswerShow(InEditorADSDK& sdk, std::vector<Answer> answers) {
  platform::RoutineScheduler::Current().Start(sdk, AnswerInFrames(sdk, std::move(answers)));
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

// Shown, rewarded, closed, a step apart; the card counts down to the reward and can be left
// before it.
void InEditorADSDK::ShowRewardedVideo() {
  auto show = std::make_shared<Show>();
  auto unlessLeft = [show](Answer answer) -> Answer {
    return [show, answer](InEditorADSDK& sdk) {
      if (!show->ended) answer(sdk);
    };
  };
  AnswerShow(*this, {unlessLeft([show](InEditorADSDK& sdk) {
                       With(&InEditorADSDK::RewardedVedioShowAction, true)(sdk);
                       sdk.OpenCard(show, static_cast<float>(kStepSeconds), true);
                     }),
                     unlessLeft(With(&InEditorADSDK::RewardedVedioRewardedAction, true)),
                     unlessLeft([show](InEditorADSDK& sdk) {
                       CloseCard(*show);
                       Closed (&InEditorADSDK::RewardedVedioCloseAction)(sdk);
                     })});
}

void InEditorADSDK::ShowInterstitial() {
  auto show = std::make_shared<Show>();
  AnswerShow(*this, {[show](InEditorADSDK& sdk) {
                       With(&InEditorADSDK::InterstitialShowAction, true)(sdk);
                       sdk.OpenCard(show, static_cast<float>(kStepSeconds), false);
                     },
                     [show](InEditorADSDK& sdk) {
                       CloseCard(*show);
                       Closed (&InEditorADSDK::InterstitialCloseAction)(sdk);
                     }});
}

void InEditorADSDK::OpenCard(const std::shared_ptr<Show>& show, float seconds, bool leavable) {
  UIManager* ui = GameUi();
  if (!ui || ui->IsExistPanel(AdCard::kPath)) return;
  platform::Ref<InEditorADSDK> self(this);
  ui->ShowPanel<AdCard>(AdCard::kPath, EUILayer::Top, EUIDestroy::Close, EUIArrange::Stack, {},
                        UIManager::PanelOpened([show, self, seconds, leavable](PanelBase* panel) {
                          auto* card = static_cast<AdCard*>(panel);
                          // The ad may have ended while its card was being read.
                          if (show->ended) return card->CloseOnFirstFrame();
                          show->card = card;
                          platform::Action<> leave;
                          if (leavable)
                            leave = [show, self] {
                              if (InEditorADSDK* sdk = self.Get()) sdk->LeaveVideo(*show);
                            };
                          card->Play(seconds, std::move(leave));
                        }));
}

void InEditorADSDK::CloseCard(Show& show) {
  show.ended = true;
  if (AdCard* card = show.card.Get()) card->Close();
  show.card = nullptr;
}

// Left before the reward, the video grants nothing; after it, the reward stands. Either way it
// closes now and its later answers are dropped.
void InEditorADSDK::LeaveVideo(Show& show) {
  if (show.ended) return;
  CloseCard(show);
  if (RewardedVedioCloseAction) RewardedVedioCloseAction();
}

void InEditorADSDK::ShowBanner() {
  UIManager* ui = GameUi();
  if (!ui || ui->IsExistPanel(kBannerPath)) return;
  ui->ShowPanel<AdBanner>(kBannerPath, EUILayer::Top, EUIDestroy::Close, EUIArrange::Stack);
}

void InEditorADSDK::HideBanner() {
  UIManager* ui = GameUi();
  if (ui && ui->IsExistPanel(kBannerPath)) ui->ClosePanel(kBannerPath, false, EUIArrange::Stack);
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
