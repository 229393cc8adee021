// The start panel and the GM panel through the real frame loop: the play button's fade and press,
// the folding settings menu, and the two switches writing their settings.
#include <gtest/gtest.h>

#include "framework/audio/SoundVibrationManager.h"
#include "game/ui/GMPanel.h"
#include "game/ui/SettingFoldMenuView.h"
#include "game/ui/StartPanel.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusFrame.h"
#include "tests/game/ui/screens/ScreenWorld.h"
#include "tests/support/UiKeys.h"

using namespace platform;
using screentest::ScreenWorld;

namespace {

const std::string kStart = "UIRoot/Canvas/Normal/StartPanel";
// Built from `kStart`, so it has to stay below it: constants in one file are initialised in the
// order they are written.
const std::string kSettings = kStart + "/Settings";

// Finds the menu's parts by scene path and drives them with the world's finger, while `phases`
// records whether a press reached the game flow. `world` must come first, since the finger and the
// scene belong to it.
class StartPanelTest : public ::testing::Test {
 protected:
  StartPanel* Open() {
    StartPanel* panel = world.Open<StartPanel>(EUIName::Start);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_TRUE(panel);
    return panel;
  }
  Transform& Entry(const std::string& name) { return world.Scenes().Find(kSettings + "/" + name)->GetTransform(); }
  Image* BackgroundOf(const std::string& toggle) {
    return world.Scenes().Find(kSettings + "/" + toggle + "/Background")->GetComponent<Image>();
  }
  Toggle* ToggleOf(const std::string& toggle) {
    return world.Scenes().Find(kSettings + "/" + toggle)->GetComponent<Toggle>();
  }
  // The settings button toggles, so this must start from a folded menu; on an open one it would
  // fold it. The 0.4 s lets the unfolding finish, so that the switches have their full size when
  // they are tapped.
  void OpenMenu() {
    world.finger.TapOn(kSettings + "/SettingBtn");
    world.StepSeconds(0.4f);
  }
  // Counts over the whole recording so far, so a test takes the number before its action and
  // compares with it afterwards.
  size_t Impacts(HapticImpact kind) {
    size_t n = 0;
    for (const auto& r : world.Haptics().Requests()) n += r.kind == HapticRequest::Kind::Impact && r.impact == kind;
    return n;
  }

  ScreenWorld world;
  screentest::RecordingPhases phases;
};

// The diamond count is set before the panel opens, as the counter is expected to show it from the
// start.
TEST_F(StartPanelTest, ThePlayButtonFadesInAndAFingerGoingDownStartsTheLevelAtOnce) {
  LevelModel::Instance().diamond = 31;
  Open();
  auto* image = world.Scenes().Find(kStart + "/PlayBtn/Image")->GetComponent<Image>();
  EXPECT_LT(image->Alpha(), 0.05f);
  EXPECT_FALSE(world.Scenes().Find(kStart + "/Other")->GetComponent<Image>()->Enabled());
  EXPECT_EQ(world.Scenes().Find(kStart + "/Diamond/Num")->GetComponent<Text>()->GetText(), "31");
  world.StepSeconds(0.3f);
  EXPECT_LT(image->Alpha(), 0.5f) << "still fading in";
  // Press and not TapOn, so that the check below runs while the finger is still down and a button
  // that waited for the release would fail.
  world.finger.Press(testsupport::UiPointer::ScreenPointOf(kStart + "/PlayBtn"));
  EXPECT_EQ(phases.calls, std::vector<std::string>{"Play"}) << "on the way down, mid-fade";
  world.finger.Release();
  EXPECT_EQ(world.Scenes().Find(kStart), nullptr) << "the panel closed itself";
}

// The press at the end of each round closes the panel. Without it the next Open would find the old
// panel still there, and the new level would not be tested on a fresh one.
TEST_F(StartPanelTest, ItShowsTheLevelThatComesNext) {
  for (int level : {1, 7, 41}) {
    LevelModel::Instance().LevelIndex = level;
    Open();
    world.Step();
    // The index is shown as it is, with no offset: LevelIndex 7 reads "Level 7".
    EXPECT_EQ(world.Scenes().Find(kStart + "/NextLevel")->GetComponent<Text>()->GetText(),
              "Level " + std::to_string(level));
    world.finger.Press(testsupport::UiPointer::ScreenPointOf(kStart + "/PlayBtn"));
    world.finger.Release();
  }
}

TEST_F(StartPanelTest, ThePlayButtonIsWhollyThereAfterASecond) {
  Open();
  world.StepSeconds(StartPanel::kPlayFadeSeconds);
  EXPECT_FLOAT_EQ(world.Scenes().Find(kStart + "/PlayBtn/Image")->GetComponent<Image>()->Alpha(), 1);
}

// Unfolding and folding are both staggered, so each is checked once in mid-course for the order of
// the entries and once at rest for the final scales and background size.
TEST_F(StartPanelTest, TheMenuStartsFoldedAndTheSettingsButtonUnfoldsAndFoldsIt) {
  StartPanel* panel = Open();
  SettingFoldMenuView* menu = panel->Settings();
  auto* bg = world.Scenes().Find(kSettings + "/Bg")->GetComponent<RectTransform>();
  EXPECT_TRUE(menu->IsFold());
  EXPECT_EQ(Entry("SoundToggle").LocalScale(), Vector3::Zero());
  EXPECT_EQ(Entry("VibrationToggle").LocalScale(), Vector3::Zero());
  EXPECT_EQ(bg->Size(), menu->MiniSize());
  world.finger.TapOn(kSettings + "/SettingBtn");
  // The state flips with the tap itself, before the entries have moved.
  EXPECT_FALSE(menu->IsFold());
  world.StepSeconds(0.12f);
  EXPECT_GT(Entry("SoundToggle").LocalScale().x, Entry("VibrationToggle").LocalScale().x)
      << "the last added unfolds first";
  // Together with the 0.12 s above this makes 0.42 s, enough for the later entry to finish as
  // well.
  world.StepSeconds(0.3f);
  EXPECT_EQ(Entry("SoundToggle").LocalScale(), Vector3::One());
  EXPECT_EQ(Entry("VibrationToggle").LocalScale(), Vector3::One());
  EXPECT_EQ(bg->Size(), menu->FullSize());
  world.finger.TapOn(kSettings + "/SettingBtn");
  EXPECT_TRUE(menu->IsFold());
  world.StepSeconds(0.1f);
  EXPECT_LT(Entry("VibrationToggle").LocalScale().x, Entry("SoundToggle").LocalScale().x) << "vibration folds first";
  world.StepSeconds(0.3f);
  EXPECT_EQ(Entry("SoundToggle").LocalScale(), Vector3::Zero());
  EXPECT_EQ(bg->Size(), menu->MiniSize());
}

// With a time scale of 0, anything running on scaled time would stand still and the switch would
// stay at scale zero.
TEST_F(StartPanelTest, TheMenuRunsOnUnscaledTime) {
  StartPanel* panel = Open();
  Time::SetTimeScale(0);
  world.finger.TapOn(kSettings + "/SettingBtn");
  world.StepSeconds(0.4f);
  // The scale is global to the engine's clock, so it is put back before the test ends.
  Time::SetTimeScale(1);
  EXPECT_EQ(Entry("SoundToggle").LocalScale(), Vector3::One());
  EXPECT_FALSE(panel->Settings()->IsFold());
}

// The switches stand for muting: off means that sound and vibration are on, and the background
// image is shown in that state.
TEST_F(StartPanelTest, AFreshInstallShowsBothSwitchesOffWithTheirBackgrounds) {
  Open();
  for (const char* toggle : {"SoundToggle", "VibrationToggle"}) {
    EXPECT_FALSE(ToggleOf(toggle)->IsOn()) << toggle;
    EXPECT_TRUE(BackgroundOf(toggle)->Enabled()) << toggle;
  }
}

// One switch drives two settings, so the first tap must change both mute flags and both saved
// keys, and the second must bring them back.
TEST_F(StartPanelTest, TheSoundSwitchMutesMusicAndSoundTogetherAndSavesBoth) {
  Open();
  OpenMenu();
  world.finger.TapOn(kSettings + "/SoundToggle");
  auto& sound = qlFW::SoundVibrationManager::Instance();
  EXPECT_TRUE(sound.MusicMute());
  EXPECT_TRUE(sound.SoundMute());
  EXPECT_EQ(Prefs::GetInt("Music_Mute_Settings_Key"), 1);
  EXPECT_EQ(Prefs::GetInt("Sound_Mute_Settings_Key"), 1);
  EXPECT_FALSE(BackgroundOf("SoundToggle")->Enabled());
  world.finger.TapOn(kSettings + "/SoundToggle");
  EXPECT_FALSE(sound.MusicMute());
  EXPECT_EQ(Prefs::GetInt("Sound_Mute_Settings_Key"), 0);
  EXPECT_TRUE(BackgroundOf("SoundToggle")->Enabled());
}

TEST_F(StartPanelTest, UnmutingVibrationGivesOneMediumImpactAndMutingNone) {
  Open();
  OpenMenu();
  // Read after the menu has opened, so an impact caused by opening it would not be counted against
  // the switch.
  size_t before = Impacts(HapticImpact::Medium);
  world.finger.TapOn(kSettings + "/VibrationToggle");
  EXPECT_TRUE(qlFW::SoundVibrationManager::Instance().VibrationMute());
  EXPECT_EQ(Prefs::GetInt("Vibration_Mute_Settings_Key"), 1);
  EXPECT_EQ(Impacts(HapticImpact::Medium), before) << "muting gives none";
  world.finger.TapOn(kSettings + "/VibrationToggle");
  EXPECT_FALSE(qlFW::SoundVibrationManager::Instance().VibrationMute());
  EXPECT_EQ(Prefs::GetInt("Vibration_Mute_Settings_Key"), 0);
  // Exactly one more than before both taps: the muting tap added nothing and the unmuting tap one.
  EXPECT_EQ(Impacts(HapticImpact::Medium), before + 1);
}

TEST_F(StartPanelTest, ASavedMuteStartsItsSwitchOn) {
  Prefs::SetInt("Vibration_Mute_Settings_Key", 1);
  // The world has already started the framework by now, so the manager is initialised again to
  // take up the value just saved. This has to happen before Open, which shows the switches from
  // the manager's state.
  qlFW::SoundVibrationManager::Instance().Init();
  Open();
  EXPECT_TRUE(ToggleOf("VibrationToggle")->IsOn());
  EXPECT_FALSE(BackgroundOf("VibrationToggle")->Enabled());
  EXPECT_FALSE(ToggleOf("SoundToggle")->IsOn());
}

// The menu with a return entry, which no panel of the game uses: built on a fresh copy of the
// start panel's layout with a "ReturnBtn" below the switches.
TEST_F(StartPanelTest, TheMenuWithAReturnEntryFoldsItFirstAndCallsBack) {
  Open();
  Transform* layer = &world.Scenes().Find("UIRoot/Canvas/Top")->GetTransform();
  SceneObject* layout = ResourceStore::Current().Load<Template>("UI/Start/StartPanel")->Instantiate(layer);
  ASSERT_TRUE(layout);
  // The name becomes part of the scene path, and the tap on the return button below finds it as
  // "Top/Layout".
  layout->SetName("Layout");
  SceneObject* menu = &layout->GetTransform().Find("Settings")->GetSceneObject();
  SceneObject* back = SceneObject::CreateWith<RectTransform>("ReturnBtn", &menu->GetTransform());
  auto* rect = dynamic_cast<RectTransform*>(&back->GetTransform());
  // Both anchors sit on the same point, the middle of the top edge, so the size set below is the
  // real size of 112 by 112 and the position counts from that edge, 440 down.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetAnchoredPosition({0, -440});
  rect->SetSizeDelta({112, 112});
  back->AddComponent<Image>();
  back->AddComponent<Button>();
  // Added only after the return button is complete with its image and button, so the view finds it
  // whole when it starts.
  auto* view = menu->AddComponent<SetingFoldMenu2View>();
  int returns = 0;
  // The callback holds a reference to the local `returns`, which must outlive any tap on the
  // button.
  view->SetReturnCallback([&returns] { ++returns; });
  world.Step();
  EXPECT_TRUE(view->IsFold());
  EXPECT_EQ(back->GetTransform().LocalScale(), Vector3::Zero());
  view->Unfold();
  world.StepSeconds(0.4f);
  EXPECT_EQ(back->GetTransform().LocalScale(), Vector3::One());
  world.finger.TapOn("UIRoot/Canvas/Top/Layout/Settings/ReturnBtn");
  EXPECT_EQ(returns, 1);
  view->Fold();
  world.StepSeconds(0.1f);
  EXPECT_LT(back->GetTransform().LocalScale().x,
            layout->GetTransform().Find("Settings/VibrationToggle")->LocalScale().x)
      << "the return entry folds first";
}

// Uses a world of its own without a phase recorder, as closing this panel is not expected to ask
// anything of the game flow.
TEST(GMPanel, ItsCloseButtonClosesIt) {
  ScreenWorld world;
  ASSERT_TRUE(world.Open<GMPanel>(EUIName::GM));
  world.finger.TapOn("UIRoot/Canvas/Top/GMPanel/CloseBtn");
  world.Step();
  EXPECT_EQ(world.Scenes().Find("UIRoot/Canvas/Top/GMPanel"), nullptr);
  // Checks the catalogue as well as the scene, since a panel could leave one and still be listed
  // in the other.
  EXPECT_FALSE(UIMaker::Instance().IsExistPanel(EUIName::GM));
}

TEST_F(StartPanelTest, SpaceOrEnterPlaysAtOnceAndTabWalksTheFrameOverTheShopToTheSettingsButton) {
  for (Key key : {Key::Enter, Key::Space}) {
    // Cleared in each round, so the comparison below means exactly one "Play" for that key. The
    // key press also closes the panel, which lets the next round open a new one.
    phases.calls.clear();
    Open();
    testsupport::UiKeys(world).Press(key);
    EXPECT_EQ(phases.calls, std::vector<std::string>{"Play"}) << "once, mid-fade";
    EXPECT_EQ(world.Scenes().Find(kStart), nullptr);
  }
  phases.calls.clear();
  StartPanel* panel = Open();
  world.StepSeconds(1);
  testsupport::UiKeys keys(world);
  keys.Press(Key::Tab);  // from the play button to the shop's button under it
  // The focus frame is a child of the button that has the focus, so finding it under a button's
  // path tells where the focus is.
  EXPECT_NE(world.Scenes().Find(kStart + "/SkinsBtn/" + FocusFrame::kName), nullptr);
  keys.Press(Key::Tab);  // the last in reading order, round to the first
  EXPECT_NE(world.Scenes().Find(kSettings + "/SettingBtn/" + FocusFrame::kName), nullptr);
  // With the focus on the settings button, Enter presses that button and no longer plays, which is
  // why no phase may be recorded at the end.
  keys.Press(Key::Enter);
  world.StepSeconds(0.4f);
  EXPECT_FALSE(panel->Settings()->IsFold());
  EXPECT_TRUE(phases.calls.empty());
}

// The second Escape tells folding from toggling: a toggle would open the menu again. Neither press
// may reach the game flow.
TEST_F(StartPanelTest, EscapeFoldsTheOpenSettingsMenuAndIsLeftAloneWhenItIsFolded) {
  StartPanel* panel = Open();
  OpenMenu();
  ASSERT_FALSE(panel->Settings()->IsFold());
  testsupport::UiKeys keys(world);
  keys.Press(Key::Escape);
  EXPECT_TRUE(panel->Settings()->IsFold());
  keys.Press(Key::Escape);
  EXPECT_TRUE(panel->Settings()->IsFold());
  EXPECT_TRUE(phases.calls.empty());
}

}  // namespace
