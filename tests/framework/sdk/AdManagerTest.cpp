// The ad manager over the simulated network, through the frame loop: a rewarded video's reward
// 1.5 s of the frames' real time after the show, answers held for the frames, the interstitial
// cool-down and every-n-th rule, and the unavailable path, with what the bookkeeping records. Where a test
// needs the network to have answered, it waits for the answers themselves, never for a guessed time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "framework/core/OneThreadSynchronizationContext.h"
#include "framework/sdk/ADReqData.h"
#include "framework/sdk/AdSDKManager.h"
#include "framework/sdk/InEditorADSDK.h"
#include "platform/core/Time.h"
#include "tests/framework/sdk/AdsWorld.h"

namespace {

using namespace qlFW::SDK;
using Clock = std::chrono::steady_clock;
using Strings = std::vector<std::string>;

class AdManager : public adstest::AdsTest {
 protected:
  AdManager() {
    ADReqData::Instance().AddReqDataEventArgs(&kNames);
    ads.Init();
    // Start-up loads one ad of each kind, straight from the network: only their answers show.
    // They run at the framework pump without any frame, so the game clock stays at its start for
    // the cool-down however late they come.
    EXPECT_TRUE(PumpWithoutFrames([&] { return recorder.events.size() == 2; }));
    world.Step();  // the network's first frame: from now on only the answers it owes come and go
    EXPECT_TRUE(PumpWithoutFrames([&] { return NetworkOwesNothing(); }));
    std::sort(recorder.events.begin(), recorder.events.end());  // two workers: either may post first
    EXPECT_EQ(recorder.events, (Strings{"Inter_load_sucess_startGame", "Video_load_sucess"}));
    recorder.events.clear();
  }

  InEditorADSDK& Network() { return *ads.GetSceneObject().GetComponent<InEditorADSDK>(); }

  // Every answer the network still owes holds a handle to it until the answer has run; with none
  // in flight, after its first frame, only the component's own and the manager's are left.
  bool NetworkOwesNothing() { return Network().Life().use_count() == 2; }

  // Runs the framework pump, and nothing else of a frame, until `done`.
  static bool PumpWithoutFrames(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + kPatience;
    while (!done()) {
      if (Clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      qlFW::OneThreadSynchronizationContext::Instance().RunPending();
    }
    return true;
  }

  // How long a test waits for the network's answers: far beyond any machine's load.
  static constexpr std::chrono::seconds kPatience{30};

  const std::vector<ADReqData::Record> kNames = {{{"id", "5"},
                                                  {"REQUEST", "revive_request"},
                                                  {"show", "revive_show"},
                                                  {"End", "revive_end"},
                                                  {"failed", "revive_failed"}},
                                                 {{"id", "7"},
                                                  {"REQUEST", "again_request"},
                                                  {"show", "again_show"},
                                                  {"End", "again_end"},
                                                  {"failed", "again_failed"}}};
  AdSDKManager& ads = AdSDKManager::Instance();
};

TEST_F(AdManager, ARewardedVideoGrantsItsRewardAboutOneAndAHalfSecondsAfterTheShow) {
  bool unavailable = false;
  std::optional<bool> granted;
  float tookToReward = 0;
  Strings recordedBeforeReward;
  const float shown = platform::Time::RealtimeSinceStartup();
  ads.TryShowRewardedVideo([&] { unavailable = true; },
                           [&](bool g) {
                             granted = g;
                             tookToReward = platform::Time::RealtimeSinceStartup() - shown;
                             recordedBeforeReward = recorder.events;
                           },
                           EAdReqType::R_Revive);
  ASSERT_TRUE(world.StepUntilAnswered([&] { return granted.has_value(); }, kPatience.count()));
  EXPECT_FALSE(unavailable);
  EXPECT_TRUE(*granted);
  // Three steps of 500 ms in the frames' real time: never sooner, and on the frame they are over.
  EXPECT_GE(tookToReward, 1.5f);
  EXPECT_LT(tookToReward, 1.5f + 2.5f / 60);
  EXPECT_EQ(recordedBeforeReward, (Strings{"Video_show_all", "revive_show", "Video_end_all", "revive_end"}));
}

TEST_F(AdManager, TheNetworksAnswersWaitForTheFrameworkPumpAndRunInPostingOrder) {
  std::optional<bool> granted;
  ads.TryShowRewardedVideo(
      {}, [&](bool g) { granted = g; }, EAdReqType::R_Revive);
  std::this_thread::sleep_for(std::chrono::milliseconds(1800));  // the answers are posted by now
  EXPECT_FALSE(granted) << "nothing runs outside a frame";
  EXPECT_TRUE(recorder.events.empty());
  ASSERT_TRUE(world.StepUntilAnswered([&] { return granted.has_value(); }, kPatience.count()));
  EXPECT_EQ(recorder.events, (Strings{"Video_show_all", "revive_show", "Video_end_all", "revive_end"}));
}

TEST_F(AdManager, AnUnavailableVideoAnswersAtOnceAndAsksForOneThatFailsToLoad) {
  ads.GetSceneObject().GetComponent<InEditorADSDK>()->IsEditorAdEnable = false;
  std::vector<bool> loads;
  ads.RequestRewardVedioHandle.Add([&](bool ok) { loads.push_back(ok); });
  bool unavailable = false;
  bool rewarded = false;
  ads.TryShowRewardedVideo([&] { unavailable = true; }, [&](bool) { rewarded = true; }, EAdReqType::R_Revive);
  EXPECT_TRUE(unavailable);
  EXPECT_EQ(recorder.events, (Strings{"Video_request_all", "revive_request"}));
  Clock::time_point asked = Clock::now();
  ASSERT_TRUE(world.StepUntilAnswered([&] { return !loads.empty(); }, kPatience.count()));
  EXPECT_GE(Clock::now() - asked, std::chrono::milliseconds(500)) << "not before the network's delay";
  EXPECT_EQ(loads, std::vector<bool>{false});
  EXPECT_EQ(recorder.events.back(), "Video_load_failed");
  EXPECT_FALSE(rewarded);

  std::optional<bool> answered;
  ads.ShowRewardedVideo([&](bool g) { answered = g; }, EAdReqType::R_Revive);
  EXPECT_EQ(answered, std::optional<bool>(false)) << "the other form answers false at once";
}

TEST_F(AdManager, NoInterstitialInTheFirstFifteenSecondsThenOnePerCoolDown) {
  ASSERT_LT(platform::Time::RealtimeSinceStartup(), 5);
  world.StepSeconds(10 - platform::Time::RealtimeSinceStartup());
  int closed = 0;
  ads.TryShowInterstitial([&] { ++closed; }, EAdReqType::I_ReChallenge);
  EXPECT_EQ(closed, 1) << "inside the cool-down the caller hears at once";
  world.StepSeconds(5.5f);
  ads.TryShowInterstitial([&] { ++closed; }, EAdReqType::I_ReChallenge);
  EXPECT_EQ(closed, 1) << "shown: the caller waits for it to close";
  bool another = false;
  ads.TryShowInterstitial([&] { another = true; }, EAdReqType::I_ReChallenge);
  EXPECT_TRUE(another) << "the next one waits for a new cool-down";
  ASSERT_TRUE(world.StepUntilAnswered([&] { return closed == 2; }, kPatience.count()));
  EXPECT_EQ(recorder.events, (Strings{"again_show", "again_end"}));
}

TEST_F(AdManager, AnIntervalOfTwoShowsEveryOtherEligibleInterstitial) {
  ads.SetInterstitialCD(0, 2);
  std::vector<std::string> outcomes;
  for (int attempt = 0; attempt < 4; ++attempt) {
    bool closed = false;
    ads.TryShowInterstitial([&] { closed = true; }, EAdReqType::I_ReChallenge);
    outcomes.push_back(closed ? "skip" : "show");
    ASSERT_TRUE(world.StepUntilAnswered([&] { return closed; }, kPatience.count()));
  }
  EXPECT_EQ(outcomes, (Strings{"show", "skip", "show", "skip"}));
  EXPECT_EQ(recorder.events, (Strings{"again_show", "again_end", "again_show", "again_end"}));
}

TEST_F(AdManager, AnUnavailableInterstitialClosesAtOnceAndIsRequested) {
  ads.GetSceneObject().GetComponent<InEditorADSDK>()->IsEditorAdEnable = false;
  world.StepSeconds(16);
  bool closed = false;
  ads.TryShowInterstitial([&] { closed = true; }, EAdReqType::I_ReChallenge);
  EXPECT_TRUE(closed);
  EXPECT_EQ(recorder.events, Strings{"again_request"});
  // A load answer for a game's own request is not the start-up load: nothing more is recorded.
  EXPECT_FALSE(NetworkOwesNothing()) << "the request is on its way";
  ASSERT_TRUE(world.StepUntilAnswered([&] { return NetworkOwesNothing(); }, kPatience.count()));
  EXPECT_EQ(recorder.events, Strings{"again_request"});
}

TEST_F(AdManager, AShowThatIsReplacedCallsOnlyTheNewCaller) {
  int first = 0, second = 0;
  ads.TryShowRewardedVideo(
      {}, [&](bool) { ++first; }, EAdReqType::R_Revive);
  ads.TryShowRewardedVideo(
      {}, [&](bool) { ++second; }, EAdReqType::R_Revive);
  ASSERT_TRUE(world.StepUntilAnswered([&] { return second > 0; }, kPatience.count()));
  ASSERT_TRUE(world.StepUntilAnswered([&] { return NetworkOwesNothing(); }, kPatience.count()));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1) << "the second close finds no caller left";
}

TEST_F(AdManager, AManagerDestroyedBeforeTheAnswerHearsNothing) {
  bool rewarded = false;
  ads.TryShowRewardedVideo(
      {}, [&](bool) { rewarded = true; }, EAdReqType::R_Revive);
  // The network's life ends once the component is gone and every answer it owed has run.
  std::weak_ptr<platform::ObjectLife> network = Network().Life();
  ads.GetSceneObject().Destroy();
  ASSERT_TRUE(world.StepUntilAnswered([&] { return network.expired(); }, kPatience.count()));
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
