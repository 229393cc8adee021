// The game's panels drawn in a real window and read back at their pixels: the start panel, the
// weapon choice, the five operations (the gauge's needle inside the zone it reported, a marked
// wheel letter), the win panel with its diamonds flying over the counter, and the lose panel.
#include <cmath>
#include <numbers>

#include "game/ui/DiamondView.h"
#include "game/ui/LevelOperationView.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/LevelWeaponView.h"
#include "game/ui/LosePanel.h"
#include "game/ui/PasswordNumScroll2.h"
#include "game/ui/StartPanel.h"
#include "game/ui/WinPanel.h"
#include "platform/storage/Prefs.h"
#include "tests/game/ui/screens/window/ScreensWindow.h"

using namespace screenwindow;

namespace {

// Puts the game at a chosen door or score, opens the panel, and lets fixed-step frames pass until
// its animation has played out. Capture then takes the picture, and At, CountNear and ZoneOfColour
// all read from the latest one, so each pixel check has to follow the capture it is meant for.
// Points are given in an element's own space, which keeps the checks valid at other window sizes.
// Operations are reached through ShowOperation, which first clears away the weapon choice and any
// operation still up.
const std::string kStart = "UIRoot/Canvas/Normal/StartPanel";
const std::string kLevel = "UIRoot/Canvas/Normal/LevelPanel";
const std::string kOperations = kLevel + "/LevelOperation/";

// Compared through Distance, the sum of the three channel differences (0 to 765), so a tolerance
// of 30 allows about 10 per channel.
const Pixel kGreenButton = Hex(0x52B947);
const Pixel kOrangeButton = Hex(0xFF9F1C);
const Pixel kSlot = Hex(0xE7F1FF);

class PanelsInAWindow : public ScreensWindow {
 protected:
  LevelPanel* OpenLevelAt(EDoorType door) {
    screentest::AtDoorOfType(door);
    LevelPanel* panel = Open<LevelPanel>(EUIName::Level);
    EXPECT_TRUE(panel);
    return panel;
  }
  // Leaves one operation fully slid in. Both waits run on unscaled time and last a little longer
  // than the slide, so neither the check that the old one is inactive nor the caller's capture
  // falls in mid-movement. The result is the base type; callers cast it to the operation they
  // expect.
  BaseOperation* ShowOperation(LevelPanel& panel, EDoorType door) {
    panel.WeaponView()->Hide();
    if (BaseOperation* shown = panel.OperationView()->CurrOperation()) {
      panel.OperationView()->HideOperation();  // as when its door breaks
      Seconds(BaseOperation::kSlideSeconds + 0.1f);
      EXPECT_FALSE(shown->GetSceneObject().ActiveSelf());
    }
    panel.OperationView()->ShowOperation(door);
    Seconds(BaseOperation::kSlideSeconds + 0.2f);
    return panel.OperationView()->OperationOf(door);
  }
};

TEST_F(PanelsInAWindow, TheStartPanelShowsItsPlayButtonAndTheFoldedSettings) {
  ASSERT_TRUE(Open<StartPanel>(EUIName::Start));
  Seconds(StartPanel::kPlayFadeSeconds + 0.1f);
  Capture("start");
  RectTransform& play = RectOf(kStart + "/PlayBtn/Image");
  EXPECT_LE(Distance(At(play, {-100, -15}), kGreenButton), 30) << "the play button, faded in";
  EXPECT_LE(Distance(At(play, {100, -15}), kGreenButton), 30);
  RectTransform& settings = RectOf(kStart + "/Settings/SettingBtn");
  EXPECT_LE(Distance(At(settings, {-38, -10}), kOrangeButton), 40) << "the settings button";
  // At a step of 2 each sample stands for 4 square units, so more than 20 hits means roughly 80
  // square units of white.
  EXPECT_GT(CountNear(settings, Hex(0xFFFFFF), 40, 2), 20) << "its gear";
  RectTransform& sound = RectOf(kStart + "/Settings/SoundToggle");
  EXPECT_GT(Distance(At(sound, {0, 0}), Hex(0x4D96FF)), 60) << "the folded switches do not show";
  EXPECT_GT(CountNear(RectOf(kStart + "/Logo"), Hex(0xFFD60A), 60, 6) +
                CountNear(RectOf(kStart + "/Logo"), Hex(0x4D96FF), 60, 6),
            30)
      << "the game's name";
  RectTransform& hint = RectOf(kStart + "/Hint");
  // White against a grey of 121 per channel gives 3 * 134 = 402, so the backing has to be at least
  // about that dark to pass.
  EXPECT_GT(Distance(At(hint, {-160, 0}), Hex(0xFFFFFF)), 400)
      << "the white hint sits on a dark backing, not on the white road";
  EXPECT_GT(CountNear(hint, Hex(0xFFFFFF), 40, 2), 20) << "the hint's words";

  // Unfolded, the two switches show on their blue buttons, the sound one muted after a tap.
  Tap(CentreOf(kStart + "/Settings/SettingBtn"));
  // The switch's centre is looked up only after this wait, so the tap lands where the switch has
  // unfolded to, not where it lay folded.
  Seconds(0.5f);
  Tap(CentreOf(kStart + "/Settings/SoundToggle"));
  Capture("start-settings");
  RectTransform& vibration = RectOf(kStart + "/Settings/VibrationToggle");
  EXPECT_LE(Distance(At(vibration, {-38, -10}), Hex(0x4D96FF)), 40) << "the vibration switch";
  // The reference taken before unfolding still serves: At works out the screen point from the
  // rectangle's present place on each call.
  EXPECT_LE(Distance(At(sound, {-38, -10}), Hex(0x4D96FF)), 40) << "the sound switch";
  EXPECT_GT(CountNear(sound, Hex(0xE63946), 80, 2) + CountNear(sound, Hex(0xFF595E), 80, 2), 5)
      << "crossed out while muted";
}

TEST_F(PanelsInAWindow, TheWeaponChoiceShowsThreeSlotsWithTheirTools) {
  LevelPanel* panel = OpenLevelAt(EDoorType::Security_Door);
  ASSERT_TRUE(panel);
  Seconds(BaseOperation::kSlideSeconds + 0.2f);
  Capture("weapons");
  for (int i = 1; i <= 3; ++i) {
    std::string item = kLevel + "/LevelWeaponView/Item" + std::to_string(i);
    RectTransform& slot = RectOf(item);
    EXPECT_LE(Distance(At(slot, {-62, -55}), kSlot), 20) << "the slot's face, item " << i;
    // The grid runs from -40 to 40 in steps of 4, 21 by 21 points, so samples ends at 441 and more
    // than 73 of them must differ clearly from the slot's face.
    int toolInk = 0, samples = 0;
    RectTransform& icon = RectOf(item + "/Icon");
    for (float x = -40; x <= 40; x += 4)
      for (float y = -40; y <= 40; y += 4, ++samples) toolInk += Distance(At(icon, {x, y}), kSlot) > 60;
    EXPECT_GT(toolInk, samples / 6) << "a tool drawn on item " << i;
  }
}

// Zone colours of the gauge's face, from the start side: red, yellow, green, yellow, red.
int ZoneOfColour(Pixel p) {
  // The nearest colour wins, because yellow and green are only 138 apart and a blended pixel can
  // be within 90 of both. A pixel 90 or more from all three gives 0, which is no zone, so a needle
  // or background pixel cannot pass for one.
  const std::pair<Pixel, int> zones[] = {{Hex(0x8AC926), 3}, {Hex(0xFFCA3A), 2}, {Hex(0xFF595E), 1}};
  int best = 0, bestDistance = 1 << 30;
  for (auto& [colour, zone] : zones)
    if (int d = Distance(p, colour); d < bestDistance) best = zone, bestDistance = d;
  return bestDistance < 90 ? best : 0;
}

TEST_F(PanelsInAWindow, TheGaugesNeedleStopsInsideTheZoneItReports) {
  screentest::EventLog events;
  LevelPanel* panel = OpenLevelAt(EDoorType::Glass_Door);
  ASSERT_TRUE(panel);
  auto* gauge = dynamic_cast<SpeedOperation2*>(ShowOperation(*panel, EDoorType::Glass_Door));
  const struct {
    float angle;
    const char* name;
  } taps[] = {{0, "gauge-centre"}, {30, "gauge-30"}, {-60, "gauge-minus60"}};
  for (const auto& tap : taps) {
    // The gauge is tapped three times in one showing, so each round waits until it is ready again
    // after the last tap.
    ASSERT_TRUE(FramesUntil([&] { return gauge->IsReady(); }));
    // The needle turns in scaled time: stopped clocks keep it where it is put, however long the
    // loaded machine's frames take, while the tap still goes through.
    Time::SetTimeScale(0);
    gauge->Pointer()->SetLocalEulerAngles({0, 0, tap.angle});
    // The log keeps growing over the rounds; comparing with the count before the tap proves that
    // this tap reported exactly once.
    size_t before = events.speeds.size();
    Tap(CentreOf(kOperations + "Speed/Touch"));
    Time::SetTimeScale(1);
    EXPECT_NEAR(gauge->PointerAngle(), tap.angle, 0.01f);
    ASSERT_EQ(events.speeds.size(), before + 1);
    int reported = events.speeds.back();
    Capture(tap.name);
    // Beside the stopped needle, on the face's coloured band: the zone the gauge reported.
    for (float side : {-3.0f, 3.0f}) {
      // The point is given in the needle's own space, so it turns with the needle and the same
      // offset serves every angle. For side 3 it is about (10.4, 197.7): 198 units out from the
      // pivot and 3 degrees off the needle, clear of its own ink.
      float a = side * std::numbers::pi_v<float> / 180;
      Pixel p = At(*gauge->Pointer(), {198 * std::sin(a), 198 * std::cos(a)});  // below the centre's star
      EXPECT_EQ(ZoneOfColour(p), reported)
          << tap.name << ": needle at " << gauge->PointerAngle() << "°, pixel " << p.r << "," << p.g << "," << p.b;
    }
  }
}

TEST_F(PanelsInAWindow, TheStrengthGaugeLockDialAndWheelsShow) {
  LevelPanel* panel = OpenLevelAt(EDoorType::Brick_Wall);
  ASSERT_TRUE(panel);
  ShowOperation(*panel, EDoorType::Brick_Wall);
  Capture("strength");
  EXPECT_EQ(ZoneOfColour(At(RectOf(kOperations + "Strength/Face"), {-30, 80})), 3)
      << "the green centre zone at the top";
  EXPECT_EQ(ZoneOfColour(At(RectOf(kOperations + "Strength/Face"), {-240, -90})), 1) << "a red end";

  auto* lock = dynamic_cast<LockOperation*>(ShowOperation(*panel, EDoorType::Security_Door));
  Capture("lock");
  int ring = 0;
  // The radius follows the board's size: a board 300 wide would put the ring at 126.
  const float ringRadius = 0.84f * lock->Board()->SizeDelta().x / 2;  // the ring of dots in the board's art
  for (int k = 0; k < 12; ++k) {
    // Twelve points 30 degrees apart, turned by 0.1 radian from the top. Eight hits are enough, so
    // up to four may fall on something else.
    float a = static_cast<float>(k) * std::numbers::pi_v<float> / 6 + 0.1f;
    ring += Distance(At(*lock->Board(), {ringRadius * std::sin(a), ringRadius * std::cos(a)}), Hex(0x457B9D)) < 60;
  }
  EXPECT_GE(ring, 8) << "the board's ring";
  EXPECT_LE(Distance(At(*lock->Cylinder(), {0, -50}), Hex(0xFB8500)), 60) << "the cylinder";

  auto* dial = dynamic_cast<AligningOperation*>(ShowOperation(*panel, EDoorType::Wood_Door));
  Finger().Press(CentreOf(kOperations + "Aligning/Touch"));  // held: the pointer stays
  app_->Frame();
  Capture("dial");
  EXPECT_LE(Distance(At(*dial->Pointer(), {0, 150}), Hex(0xFFFFFF)), 40) << "the white pointer along its angle";
  EXPECT_LE(Distance(At(RectOf(kOperations + "Aligning/Face"), {140, 40}), Hex(0xFF7F11)), 60) << "the drifting side";
  // Lifted only after the capture; Tap would have released the finger before the picture was
  // taken.
  Finger().Release(CentreOf(kOperations + "Aligning/Touch"));
  app_->Frame();
}

TEST_F(PanelsInAWindow, AWheelOnItsCodeDigitShowsTheMarkedLetter) {
  LevelPanel* panel = OpenLevelAt(EDoorType::Password_Door);
  ASSERT_TRUE(panel);
  auto* password = dynamic_cast<PasswordOperation2*>(ShowOperation(*panel, EDoorType::Password_Door));
  int code = password->CodeNums()[0];
  std::string wheel = kOperations + "Password2/ScrollView0";
  Vector2 at = CentreOf(wheel);
  // Converts 120 units on a 750-wide canvas into window pixels: a window 375 wide gives 60 per
  // item, so code 3 needs a drag of 180. Before any capture there is no image, and the window's
  // own width is used.
  float pixelsPerItem = 120 * static_cast<float>(image_ ? image_->width : app_->ScreenArea().width) / 750;
  Finger().Press(at);
  app_->Frame();
  // The drag is spread over twenty frames, and the last step lands exactly on the point where the
  // finger is released.
  for (int i = 1; i <= 20; ++i) {
    Finger().Move({at.x, at.y + pixelsPerItem * static_cast<float>(code) * static_cast<float>(i) / 20});
    app_->Frame();
  }
  Seconds(0.4f);  // held still, so letting go does not fling it
  Finger().Release({at.x, at.y + pixelsPerItem * static_cast<float>(code)});
  // Both conditions are needed: the wheel may pass the code digit while still snapping.
  ASSERT_TRUE(FramesUntil(
      [&] { return !password->Wheel(0)->ListView()->IsSnapping() && password->Wheel(0)->Value() == code; }));
  Seconds(0.3f);
  Capture("wheels");
  RectTransform& centre = RectOf(kOperations + "Password2/Center0");
  EXPECT_GT(CountNear(centre, Hex(0xFFE14D), 60, 2), 40) << "the yellow letter " << static_cast<char>('A' + code);
  // The centre frame's glass lightens the tile a little.
  EXPECT_GT(CountNear(centre, Hex(0x1E8F3A), 90, 2), 150) << "on its green tile";
  RectTransform& other = RectOf(kOperations + "Password2/Center1");
  // The same green and tolerance as above, so the hits on the first wheel come from its marked
  // tile and not from the frame around it.
  EXPECT_EQ(CountNear(other, Hex(0x1E8F3A), 90, 2), 0) << "the next wheel's 0 is not marked";
  EXPECT_GT(CountNear(other, Hex(0xFFFFFF), 40, 2), 40) << "its digit is white";
}

TEST_F(PanelsInAWindow, TheWinPanelsDiamondsFlyOverTheCounter) {
  // Stored before LevelDataInit runs; these 7 and the score of 35 make the 42 expected on the
  // counter at the end.
  Prefs::SetInt(LevelModel::LevelDiamondKey, 7);
  LevelModel::Instance().LevelDataInit();
  LevelModel::Instance().LevelStart();
  LevelModel::Instance().SetScore(35, 1);
  WinPanel* panel = Open<WinPanel>(EUIName::Win, [](qlFW::PanelBase*) { LevelModel::Instance().SaveScore(); });
  ASSERT_TRUE(panel);
  const std::string win = "UIRoot/Canvas/Up/WinPanel";
  RectTransform& bg = RectOf(win + "/Diamond/Bg");
  Transform& effect = RectOf(win + "/ShowEffect");
  Vector3 target;
  // Time stops as the first diamond nears the counter, the others still on their way.
  ASSERT_TRUE(FramesUntil([&] {
    // The flight is followed by child 1, which exists only once there are two children. The target
    // is asked for in the effect's own space, so it can be compared directly with that child's
    // anchored position.
    if (effect.ChildCount() < 2) return false;
    target = panel->Diamonds()->GetIconRectPos(*dynamic_cast<RectTransform*>(&effect));
    Vector3 p = dynamic_cast<RectTransform*>(effect.GetChild(1))->AnchoredPosition3D();
    return (p - target).Magnitude() < 30;
  }));
  Time::SetTimeScale(0);
  Capture("win-flight");
  // Diamond-blue ink on the counter and in the band just below it, where the stream comes in.
  auto diamondInk = [&] {
    // Counts in whichever capture is latest, so the in-flight figure has to be taken before the
    // next Capture replaces the picture.
    int n = 0;
    for (float x = -40; x < bg.GetRect().width + 40; x += 4)
      for (float y = -160; y < 40; y += 4) n += Distance(At(bg, {x, y}), Hex(0x00B4D8)) < 50;
    return n;
  };
  int inFlight = diamondInk();
  // Seconds counts unscaled time and would run out even with the clocks stopped, leaving the
  // diamonds hanging; scaled time must be running first.
  Time::SetTimeScale(1);
  Seconds(1.5f);
  Capture("win");
  int after = diamondInk();
  // The counter's own icon is in both counts and cancels out, so the surplus is the diamonds in
  // flight.
  EXPECT_GT(inFlight, after + 30) << "diamonds over the counter beside its own icon (" << inFlight << " against "
                                  << after << ")";
  EXPECT_GT(after, 10) << "the counter's icon";
  EXPECT_EQ(app_->GetEngine().Scenes().Find(win + "/Diamond/Num")->GetComponent<Text>()->GetText(), "42");
  EXPECT_GT(CountNear(RectOf(win + "/Title"), Hex(0xC1121F), 60, 6), 50) << "the red ribbon of the title";
  EXPECT_LE(Distance(At(RectOf(win + "/NextBtn"), {-145, -25}), kGreenButton), 30) << "the continue button";
}

TEST_F(PanelsInAWindow, TheLosePanelShowsItsTitleAndButton) {
  ASSERT_TRUE(Open<LosePanel>(EUIName::Lose));
  Seconds(1.6f);
  Capture("lose");
  // Win and lose panels stand under the canvas's Up node, the start and level panels under Normal.
  const std::string lose = "UIRoot/Canvas/Up/LosePanel";
  EXPECT_GT(CountNear(RectOf(lose + "/Title"), Hex(0x33415C), 50, 6), 50) << "the title's ribbon";
  EXPECT_LE(Distance(At(RectOf(lose + "/NextBtn"), {-100, -15}), kOrangeButton), 40) << "the try-again button";
}

}  // namespace
