// A game pad and the keys' focus on the real panels in a window: the pad's A presses the start
// panel's play button, and on the pause panel the d-pad moves the focus frame, which shows in the
// picture, to "Leave level", which A then presses.
#include "game/ui/PausePanel.h"
#include "game/ui/StartPanel.h"
#include "platform/ui/FocusFrame.h"
#include "tests/game/ui/screens/window/ScreensWindow.h"
#include "tests/support/VirtualPad.h"

namespace screenwindow {
namespace {

const std::string kPause = "UIRoot/Canvas/Top/PausePanel/Board";

class KeysOnPanels : public ScreensWindow {
 protected:
  void SetUp() override {
    ScreensWindow::SetUp();
    if (IsSkipped()) return;
    pad = std::make_unique<testsupport::VirtualPad>();
    ASSERT_EQ(pad->Error(), "");
    app_->Frame();
  }
  void TearDown() override {
    pad.reset();
    ScreensWindow::TearDown();
  }
  void Press(SDL_GameControllerButton button) {
    pad->Button(button, true);
    app_->Frame();
    pad->Button(button, false);
    app_->Frame();
  }

  std::unique_ptr<testsupport::VirtualPad> pad;
  screentest::RecordingPhases phases;
};

TEST_F(KeysOnPanels, ThePadsAPressesPlayOnTheStartPanel) {
  ASSERT_TRUE(Open<StartPanel>(EUIName::Start));
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(phases.calls, std::vector<std::string>{"Play"});
}

TEST_F(KeysOnPanels, TheDPadMovesTheVisibleFocusOnThePausePanelAndAPressesIt) {
  ASSERT_TRUE(Open<PausePanel>(EUIName::Pause));
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_NE(app_->GetEngine().Scenes().Find(kPause + "/LeaveBtn/" + FocusFrame::kName), nullptr);
  app_->Frame();
  Capture("pause-focus");
  const Color c = FocusFrame::Colour();
  const Pixel frame{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
  RectTransform& leave = RectOf(kPause + "/LeaveBtn");
  RectTransform& resume = RectOf(kPause + "/ResumeBtn");
  const float outside = FocusFrame::kMargin - FocusFrame::kThickness / 2;  // the middle of a bar
  const platform::Rect r = leave.GetRect();
  EXPECT_LE(Distance(At(leave, {0, r.YMax() + outside}), frame), 30) << "the bar over the focused button";
  EXPECT_LE(Distance(At(leave, {r.XMax() + outside, 0}), frame), 30) << "the bar right of it";
  EXPECT_GT(Distance(At(resume, {0, resume.GetRect().YMax() + outside}), frame), 100) << "no frame on Resume";
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(phases.calls, (std::vector<std::string>{"Resume", "Leave"}));
}

}  // namespace
}  // namespace screenwindow
