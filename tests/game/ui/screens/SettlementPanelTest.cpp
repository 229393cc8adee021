// The win and lose panels through the real frame loop: the entrance and when the continue button
// takes presses, the award line, the flying diamonds and the counter's count-up, and where
// continuing leads.
#include <gtest/gtest.h>

#include "game/ui/DiamondView.h"
#include "game/ui/LosePanel.h"
#include "game/ui/WinPanel.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "tests/game/ui/screens/ScreenWorld.h"

using namespace platform;
using screentest::ScreenWorld;

namespace {

// Scene paths with the layer folder in them. Once a panel has closed, a search for its path gives
// null, which is how the tests see that it is gone.
const std::string kWin = "UIRoot/Canvas/Up/WinPanel";
const std::string kLose = "UIRoot/Canvas/Up/LosePanel";

// Each test gets a fresh fixture: `world` starts the screens first, then `phases` registers itself
// to record what the buttons ask for. Members go in reverse order, so the recorder withdraws while
// the world still stands.
class SettlementTest : public ::testing::Test {
 protected:
  // Opens the win panel as the game flow does: the award is booked in the open callback, after
  // the panel's OnData has read the count without it.
  WinPanel* OpenWin(int score, int multiple) {
    // The stored 7 must be in place before LevelDataInit, since the tests count from it: an award
    // of 35 ends at 42.
    Prefs::SetInt(LevelModel::LevelDiamondKey, 7);
    LevelModel::Instance().LevelDataInit();
    LevelModel::Instance().LevelStart();
    LevelModel::Instance().SetScore(score, multiple);
    WinPanel* panel = world.Open<WinPanel>(EUIName::Win, [this](qlFW::PanelBase*) {
      // Taken in the callback because Open steps at least one more frame before it returns. A time
      // read after it would leave that frame out.
      openedAt = Time::TimeSinceStart();
      LevelModel::Instance().SaveScore();
    });
    return panel;
  }
  // Seconds from the opening until the button takes presses.
  float UntilEnabled(const std::string& path) {
    // Time the test has already stepped counts too, as the difference is taken from `openedAt`.
    // Call it while the button is still disabled, or the result is the moment of the call and not
    // of the enabling.
    auto* button = world.Scenes().Find(path + "/NextBtn")->GetComponent<Button>();
    EXPECT_TRUE(world.StepUntil([&] { return button->Enabled(); }, 600));
    return Time::TimeSinceStart() - openedAt;
  }
  // The first child of ShowEffect is there even without an award, so it is not counted. The
  // subtraction is unsigned and relies on that child being present.
  size_t FlyingDiamonds() { return world.Scenes().Find(kWin + "/ShowEffect")->ChildCount() - 1; }

  ScreenWorld world;
  screentest::RecordingPhases phases;
  float openedAt = 0;
};

TEST_F(SettlementTest, WithoutAnAwardTheWinPanelShowsZeroTimesOneFliesNothingAndEnablesAfterASecond) {
  WinPanel* panel = OpenWin(0, 1);
  ASSERT_TRUE(panel);
  // Searches of the scene pass over inactive objects; the award line is one until it shows.
  SceneObject* award = &panel->GetTransform().Find("Award")->GetSceneObject();
  EXPECT_EQ(award->GetTransform().Find("Text")->GetSceneObject().GetComponent<Text>()->GetText(), "0 × 1");
  world.finger.TapOn(kWin + "/NextBtn");
  EXPECT_TRUE(phases.calls.empty()) << "a press before the button is enabled does nothing";
  float enabled = UntilEnabled(kWin);
  // The tolerance is one and a half frames at 60 a second, so anything from about 0.992 to 1.042 s
  // passes.
  EXPECT_NEAR(enabled, 1.0f + 1.0f / 60, 1.5f / 60) << "one frame plus 1.0 s";
  EXPECT_FALSE(award->ActiveSelf()) << "never shown without an award";
  EXPECT_EQ(FlyingDiamonds(), 0u);
  EXPECT_EQ(panel->Diamonds()->CurrValue(), 7);
  auto* image = world.Scenes().Find(kWin + "/NextBtn")->GetComponent<Image>();
  EXPECT_GT(image->Alpha(), 0.5f) << "fading in, 0.4 s into its 0.5 s";
  // About 0.1 s of the fade is left at this point, so 0.15 s carries it to the end.
  world.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(image->Alpha(), 1);
  // The same tap as before, now with the button enabled, so the single "Continue" also proves that
  // the early tap was not kept and played later.
  world.finger.TapOn(kWin + "/NextBtn");
  EXPECT_EQ(phases.calls, std::vector<std::string>{"Continue"});
  world.Step();
  EXPECT_EQ(world.Scenes().Find(kWin), nullptr) << "continuing closes the panel";
}

// Follows one award along its timeline: the title lands by 0.65 s, the copies exist at 0.95 s, the
// button enables at about 1.8 s and the counter is full half a second later. The steps add up, so
// changing one wait moves all the checks after it.
TEST_F(SettlementTest, AnAwardOf35FliesTwentyDiamondsIntoTheCounterWhichCountsUpBy35) {
  WinPanel* panel = OpenWin(35, 1);
  ASSERT_TRUE(panel);
  EXPECT_EQ(LevelModel::Instance().diamond, 42) << "the flow booked the award";
  auto* num = world.Scenes().Find(kWin + "/Diamond/Num")->GetComponent<Text>();
  EXPECT_EQ(num->GetText(), "7") << "the panel opened on the count without it";
  SceneObject* title = &panel->GetTransform().Find("Title")->GetSceneObject();
  EXPECT_GT(title->GetTransform().LocalScale().x, 3) << "starting four times its size";
  world.StepSeconds(0.65f);
  EXPECT_TRUE(title->ActiveSelf());
  EXPECT_NEAR(title->GetTransform().LocalScale().x, 1, 1e-3f) << "the title has dropped in";
  world.StepSeconds(0.3f);
  EXPECT_TRUE(panel->GetTransform().Find("Award")->GetSceneObject().ActiveSelf());
  // The award of 35 is above the cap, so there are fewer diamonds than points, yet the counter
  // must still rise by the full 35.
  EXPECT_EQ(FlyingDiamonds(), 20u) << "capped at the tuning's 20";
  float enabled = UntilEnabled(kWin);
  EXPECT_NEAR(enabled, 1.8f + 1.0f / 60, 1.5f / 60) << "one frame plus 1.8 s";
  world.StepSeconds(0.5f);
  EXPECT_EQ(num->GetText(), "42");
  EXPECT_EQ(panel->Diamonds()->CurrValue(), 42);
  // Every diamond flew into the counter's icon and was switched off there.
  Transform& effect = world.Scenes().Find(kWin + "/ShowEffect")->GetTransform();
  auto* parent = dynamic_cast<RectTransform*>(&effect);
  // The icon's position is asked for in ShowEffect's own space, so it can be compared directly
  // with the anchored positions of its children.
  Vector3 target = panel->Diamonds()->GetIconRectPos(*parent);
  // Starts at 1 to pass over the first child, which is not one of the flying copies.
  for (size_t i = 1; i < effect.ChildCount(); ++i) {
    auto* rect = dynamic_cast<RectTransform*>(effect.GetChild(i));
    EXPECT_NEAR(rect->AnchoredPosition3D().x, target.x, 0.5f);
    EXPECT_NEAR(rect->AnchoredPosition3D().y, target.y, 0.5f);
    EXPECT_FALSE(rect->GetSceneObject().GetComponent<Image>()->Enabled());
  }
}

// An award of 3 is below the cap, so there is one diamond for each point.
TEST_F(SettlementTest, TheDiamondsScatterWithinTheCircleBeforeTheyFly) {
  WinPanel* panel = OpenWin(3, 1);
  ASSERT_TRUE(panel);
  world.StepSeconds(0.95f);  // just after the copies were made
  ASSERT_EQ(FlyingDiamonds(), 3u);
  Transform& effect = world.Scenes().Find(kWin + "/ShowEffect")->GetTransform();
  for (size_t i = 1; i < effect.ChildCount(); ++i) {
    auto* rect = dynamic_cast<RectTransform*>(effect.GetChild(i));
    // The distance is measured from the anchor point, with one unit of slack on the radius for
    // rounding.
    EXPECT_LE(rect->AnchoredPosition().Magnitude(), WinPanel::kScatterRadius + 1);
    EXPECT_TRUE(rect->GetSceneObject().GetComponent<Image>()->Enabled());
  }
}

TEST_F(SettlementTest, TheLosePanelFadesInAndTakesPressesAfterOnePointFourSeconds) {
  Prefs::SetInt(LevelModel::LevelDiamondKey, 12);
  LevelModel::Instance().LevelDataInit();
  ASSERT_TRUE(world.Open<LosePanel>(EUIName::Lose, [this](qlFW::PanelBase*) { openedAt = Time::TimeSinceStart(); }));
  auto* title = world.Scenes().Find(kLose + "/Title")->GetComponent<Image>();
  EXPECT_LT(title->Alpha(), 0.1f);
  world.StepSeconds(0.4f);
  // Half of the 0.8 s has passed, so alpha should be 0.4 / 0.8 = 0.5. The 0.05 allowed is worth
  // 0.04 s, a little over two frames.
  EXPECT_NEAR(title->Alpha(), 0.5f, 0.05f) << "linear over 0.8 s";
  world.finger.TapOn(kLose + "/NextBtn");
  EXPECT_TRUE(phases.calls.empty());
  // The 0.4 s stepped above is part of the 1.4 s, because the time runs from the open callback.
  EXPECT_NEAR(UntilEnabled(kLose), 1.4f, 1.5f / 60);
  EXPECT_EQ(world.Scenes().Find(kLose + "/Diamond/Num")->GetComponent<Text>()->GetText(), "12");
  world.finger.TapOn(kLose + "/NextBtn");
  EXPECT_EQ(phases.calls, std::vector<std::string>{"Restart"});
  world.Step();
  EXPECT_EQ(world.Scenes().Find(kLose), nullptr);
}

}  // namespace
