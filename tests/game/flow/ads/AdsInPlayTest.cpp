// The ads in play, through the real game with the best bot and the finger: the win panel's
// rewarded video for three times the award (watched to the end, left early, or not there at
// all), the banner while a level runs, and the interstitials after continue at the paced levels,
// every step of them in the analytics event log. The network's answers are slept on workers, so
// the workers are locked to the frames, as the headless runner has them: the ads take game time.
#include <gtest/gtest.h>

#include "framework/sdk/AdSDKManager.h"
#include "framework/sdk/DefaultAdConfig.h"
#include "framework/sdk/InEditorADSDK.h"
#include "game/model/EventDefine.h"
#include "game/model/LevelAward.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/game/BotPlay.h"
#include "tests/support/UiPointer.h"

namespace {

using namespace flowtest;

using qlFW::SDK::AdSDKManager;

constexpr const char* kVideoButton = "UIRoot/Canvas/Up/WinPanel/VideoBtn";
constexpr const char* kAdCard = "UIRoot/Canvas/Top/AdCard";
constexpr const char* kAdClose = "UIRoot/Canvas/Top/AdCard/CloseBtn";
constexpr const char* kBanner = "UIRoot/Canvas/Top/AdBanner";

std::string TextAt(const std::string& path) {
  platform::SceneObject* object = platform::Engine::Current().Scenes().Find(path);
  platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
  return text ? text->GetText() : "";
}

int SavedDiamonds() { return platform::Prefs::GetInt(LevelModel::LevelDiamondKey, 0); }

// Level 4 at 30 diamonds: the bot wins it with a top result at both doors.
class WinVideoTest : public ::testing::Test {
 protected:
  WinVideoTest() : finger(play.world) {}

  static int Award() { return LevelAward::Score(TuningValues{}, 4, 2); }
  // The video shows its card; the panel waits for it to close, then continue takes presses again.
  void WaitForTheVideo() {
    ASSERT_TRUE(play.world.StepUntilAnswered([] { return IsOpen(kAdCard); }, 30));
  }
  void WaitForContinue() {
    ASSERT_TRUE(play.world.StepUntilAnswered([] { return !IsOpen(kAdCard) && ButtonReady(kWinContinue); }, 30));
    play.world.StepSeconds(1.5f);  // the extra diamonds fly and count up
  }

  BotPlay play{4, 30};
  testsupport::UiPointer finger;
};

TEST_F(WinVideoTest, AVideoWatchedToTheEndTriplesTheAward) {
  ASSERT_TRUE(play.PlayToWinPanel());
  EXPECT_FALSE(IsOpen(kBanner)) << "the banner goes with the level panel";
  ASSERT_TRUE(ButtonReady(kVideoButton)) << "the offer stands beside continue";
  finger.TapOn(kVideoButton);
  EXPECT_FALSE(ButtonReady(kWinContinue)) << "no continue while the video plays";
  WaitForTheVideo();
  EXPECT_EQ(LevelModel::Instance().Multiple, 1) << "nothing before the reward";
  WaitForContinue();
  EXPECT_EQ(LevelModel::Instance().Multiple, 3);
  EXPECT_EQ(TextAt(std::string(kWinPanel) + "/Award/Text"), std::to_string(Award()) + " × 3");
  EXPECT_EQ(TextAt(std::string(kWinPanel) + "/Diamond/Num"), std::to_string(30 + 3 * Award()));
  EXPECT_EQ(SavedDiamonds(), 30 + 3 * Award());
  EXPECT_FALSE(IsOpen(kVideoButton)) << "one video per win";
  std::vector<std::string> steps = Names(ReadEventLog(), "event");
  std::vector<std::string> video(steps.begin(), steps.end());
  std::erase_if(video,
                [](const std::string& n) { return n.rfind("Video_", 0) != 0 || n.find("load") != std::string::npos; });
  EXPECT_EQ(video, (std::vector<std::string>{"Video_show_all", "Video_show_win", "Video_end_all", "Video_end_win"}));
}

TEST_F(WinVideoTest, AVideoLeftEarlyGivesNothing) {
  ASSERT_TRUE(play.PlayToWinPanel());
  finger.TapOn(kVideoButton);
  WaitForTheVideo();
  play.world.Step();
  finger.TapOn(kAdClose);
  WaitForContinue();
  EXPECT_EQ(LevelModel::Instance().Multiple, 1);
  EXPECT_EQ(TextAt(std::string(kWinPanel) + "/Award/Text"), std::to_string(Award()) + " × 1");
  EXPECT_EQ(SavedDiamonds(), 30 + Award());
  EXPECT_FALSE(IsOpen(kVideoButton));
  play.world.StepSeconds(2);
  EXPECT_EQ(SavedDiamonds(), 30 + Award()) << "the video's later answers are dropped";
}

TEST_F(WinVideoTest, WithoutAVideoReadyThereIsNoOffer) {
  ASSERT_TRUE(play.PlayUntil([] { return IsOpen(kBanner); })) << "the banner shows while the level runs";
  AdSDKManager::Instance().GetSceneObject().GetComponent<qlFW::SDK::InEditorADSDK>()->IsEditorAdEnable = false;
  ASSERT_TRUE(play.PlayToWinPanel());
  EXPECT_FALSE(IsOpen(kVideoButton));
  EXPECT_EQ(SavedDiamonds(), 30 + Award());
}

// With pacing n the interstitial comes after the continue of every n-th level, from the first.
TEST(Interstitials, AfterContinueExactlyAtThePacedLevels) {
  for (int pacing : {1, 2, 3}) {
    // The pacing as an earlier run left the remote configuration's answer in the store.
    BotPlay play(1, 0, [pacing] {
      platform::Prefs::SetString(qlFW::SDK::DefaultAdConfig::Local_Ad_Config_Data_Key,
                                 R"({"data":{"inter_showpacing":)" + std::to_string(pacing) + "}}");
    });
    EventCounter plays(EventDefine::LevelGamePlayEvent);
    ASSERT_TRUE(play.PlayUntil([&] { return plays.Count() >= 5; }, 400))
        << "four levels won and the fifth begun: " << testing::PrintToString(Names(ReadEventLog(), "app_event"));
    // After each level's victory, whether an interstitial showed before the next level began.
    std::vector<bool> shown;
    for (const LoggedEvent& e : ReadEventLog()) {
      if (e.name == "level_victor") shown.push_back(false);
      if (e.name == "Inter_show_continue") {
        ASSERT_FALSE(shown.empty());
        shown.back() = true;
      }
    }
    std::vector<bool> paced;
    for (int level = 0; level < 4; ++level) paced.push_back(level % pacing == 0);
    EXPECT_EQ(shown, paced) << "pacing " << pacing;
  }
}

}  // namespace
