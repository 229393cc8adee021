// The level panel through the real frame loop: the weapon offer and its slide-out, the door
// sequence with the operations, the diamond counter, the progress bar with both runners' markers,
// the line when the rival wins, the label over the player and the return.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/core/EventSubscriptions.h"
#include "game/model/DoorKinds.h"
#include "game/model/SoundNames.h"
#include "game/ui/DiamondView.h"
#include "game/ui/FollowObjView.h"
#include "game/ui/LevelOperationView.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/LevelWeaponView.h"
#include "game/ui/UiShake.h"
#include "game/ui/WrongToolCue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/UiLocator.h"
#include "tests/game/ui/screens/ScreenWorld.h"
#include "tests/support/MixCapture.h"
#include "tests/support/UiKeys.h"

using namespace platform;
using screentest::ScreenWorld;

namespace {

// Drives the level panel through simulated taps, keys and game events, stepping frames between
// them, and reads the outcome from the scene and from recorded calls. A pick on the weapon view is
// announced as an event, a door hit hands over to the operation view once the tool fits, and a
// broken door brings the choice back. The tests share a fixture whose OpenAtLevel prepares the
// level data before the panel opens, so settings and scene objects the panel starts from are put
// in place before that call.
const std::string kPanel = "UIRoot/Canvas/Normal/LevelPanel";
const std::string kItems = kPanel + "/LevelWeaponView/Item";

class LevelPanelTest : public ::testing::Test {
 protected:
  // Level 2 has a wood door and then a glass door.
  void OpenAtLevel(int level) {
    // The index is stored before LevelDataInit, and the door is set before the panel opens, so the
    // first offer is already for this level's first door.
    Prefs::SetInt(LevelModel::levelIndexKey, level);
    LevelModel::Instance().LevelDataInit();
    world.AtDoor(0);
    panel = world.Open<LevelPanel>(EUIName::Level);
    ASSERT_TRUE(panel);
    weapons = panel->WeaponView();
    operations = panel->OperationView();
    // Waits out the opening slide, so that taps and position checks meet the buttons at rest.
    world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
  }
  // The button whose weapon opens (or does not open) the current door; 1-based as its name.
  int Item(bool fits) {
    // Compares each offered tool's door with the current door. If the second tool is the fitting
    // one, Item(true) returns 2, which Tap turns into the path ending in "Item2", while
    // Item(false) returns 1.
    for (int i = 0; i < 3; ++i)
      if ((weapons->WeaponList()[static_cast<size_t>(i)]->Door == LevelModel::Instance().CurrDoorCfg->Id) == fits)
        return i + 1;
    // No slot matched. The button names start at 1, so 0 cannot be mistaken for a slot.
    return 0;
  }
  void Tap(int item) { world.finger.TapOn(kItems + std::to_string(item)); }
  bool Active(BaseOperation* view) { return view->GetSceneObject().ActiveSelf(); }

  // Members are built in this order and destroyed in reverse, so the world is up before the event
  // log starts and outlives it.
  ScreenWorld world;
  screentest::EventLog events;
  // These three pointers are borrowed from the open panel and stay null until OpenAtLevel has run,
  // so a test calls it before using them, Item or Tap.
  LevelPanel* panel = nullptr;
  LevelWeaponView* weapons = nullptr;
  LevelOperationView* operations = nullptr;
};

TEST_F(LevelPanelTest, EachOfferHasThreeDifferentToolsOneOfWhichFitsWithTheirIcons) {
  OpenAtLevel(1);
  for (const DoorKind& kind : DoorKinds::All()) {
    const EDoorType door = kind.door;
    // The rules are checked over eight offers for each door, since a single one could satisfy them
    // by luck.
    for (int offer = 0; offer < 8; ++offer) {
      world.AtDoorOfType(door);
      // Hiding first makes SlideShow start a new offer for the door just set, with no selection
      // carried over.
      weapons->Hide();
      weapons->SlideShow();
      EXPECT_EQ(weapons->SelectIndex(), -1);
      EXPECT_EQ(weapons->CurrDoorType(), door);
      const auto& list = weapons->WeaponList();
      ASSERT_EQ(list.size(), 3u);
      std::set<int> ids;
      int fitting = 0;
      for (const auto& w : list) {
        ids.insert(w->Id);
        // The comparison adds 1 for a tool that opens this door and 0 otherwise, so the sum counts
        // the fitting tools.
        fitting += w->Door == door;
        EXPECT_NE(w->weapon, EWeaponType::Diamond) << "the excluded tool is never offered";
      }
      EXPECT_EQ(ids.size(), 3u);
      EXPECT_EQ(fitting, 1);
    }
    world.Step(3);  // the icons come from the atlas on a later frame
    // Runs once per door kind, against the last of the eight offers, which is the one still on
    // show.
    for (int i = 0; i < 3; ++i) {
      auto* icon = world.Scenes().Find(kItems + std::to_string(i + 1) + "/Icon")->GetComponent<Image>();
      ASSERT_TRUE(icon->GetSprite());
      EXPECT_EQ(icon->GetSprite()->Name(), weapons->WeaponList()[static_cast<size_t>(i)]->Icon);
    }
  }
}

TEST_F(LevelPanelTest, AChoiceIsAnnouncedAndTheViewStaysUntilTheRoleReachesTheDoor) {
  OpenAtLevel(2);
  int fits = Item(true);
  Tap(fits);
  ASSERT_EQ(events.weapons.size(), 1u);
  EXPECT_EQ(events.weapons[0], LevelModel::Instance().CurrWeaponCfg());
  // Button names count from 1 and SelectIndex from 0, so a tap on Item2 gives index 1.
  EXPECT_EQ(weapons->SelectIndex(), fits - 1);
  world.StepSeconds(1);
  EXPECT_TRUE(Active(weapons)) << "nothing closes it before the door";
  EXPECT_EQ(operations->CurrOperation(), nullptr) << "no operation before the door";
  // The tool is already chosen here, so the hit alone starts the operation, with no frame in
  // between.
  EventDispatch::LevelHitDoor(EDoorType::Wood_Door);
  EXPECT_EQ(operations->CurrOperation(), operations->OperationOf(EDoorType::Wood_Door)) << "at once at the door";
  world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
  EXPECT_FALSE(Active(weapons)) << "slid out";
  EXPECT_FLOAT_EQ(weapons->UIRectTransform()->AnchoredPosition3D().y, weapons->HideYPos());
  EXPECT_FLOAT_EQ(operations->CurrOperation()->UIRectTransform()->AnchoredPosition3D().y,
                  operations->CurrOperation()->DefaultRectPos().y);
  // The same event again must not bring the hidden choice back.
  EventDispatch::LevelHitDoor(EDoorType::Wood_Door);
  world.Step();
  EXPECT_FALSE(Active(weapons)) << "a hidden choice does not hear the door";
}

TEST_F(LevelPanelTest, AWrongChoiceAtTheDoorKeepsTheViewAndNoOperationUntilAFittingOne) {
  OpenAtLevel(2);
  // The door is reached before any pick. The view has to remember this, because no second hit is
  // sent later in the test.
  EventDispatch::LevelHitDoor(EDoorType::Wood_Door);
  EXPECT_EQ(operations->CurrOperation(), nullptr) << "no tool chosen";
  Tap(Item(false));
  world.StepSeconds(1);
  EXPECT_TRUE(Active(weapons));
  EXPECT_EQ(operations->CurrOperation(), nullptr);
  // The fitting pick starts the operation by itself and at once, as the role is already standing
  // at the door.
  Tap(Item(true));
  EXPECT_EQ(operations->CurrOperation(), operations->OperationOf(EDoorType::Wood_Door));
  world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
  EXPECT_FALSE(Active(weapons));
  EXPECT_TRUE(Active(operations->CurrOperation()));
}

// A tool that does not fit says so at once: its button shakes and flashes red and the line
// "Wrong tool!" shows for a moment; a fitting one says nothing.
TEST_F(LevelPanelTest, AWrongToolShakesItsButtonRedAndSaysSo) {
  OpenAtLevel(1);
  // Reads the text afresh at each call, so the same helper serves before, during and after the
  // cue.
  auto line = [&] { return world.Scenes().Find(kPanel + "/LevelWeaponView/Wrong")->GetComponent<Text>()->GetText(); };
  const int wrong = Item(false);
  auto* button = platform::UiLocator::Find(kItems + std::to_string(wrong));
  auto* slot = button->GetSceneObject().GetComponent<Image>();
  // Taken before the tap, because the shake moves this same x and must end exactly here.
  const float rest = button->AnchoredPosition().x;
  EXPECT_EQ(line(), "");
  Tap(wrong);
  world.Step(3);
  EXPECT_EQ(line(), "Wrong tool!");
  // The absolute value is used since the shake may have the button on either side of its rest at
  // this frame.
  EXPECT_GT(std::fabs(button->AnchoredPosition().x - rest), 1.0f) << "shaking";
  EXPECT_GT(slot->GetColor().r, slot->GetColor().g + 0.2f) << "red";
  world.StepSeconds(UiShake::kSeconds + 0.05f);
  EXPECT_FLOAT_EQ(button->AnchoredPosition().x, rest);
  EXPECT_NEAR(slot->GetColor().g, 1, 1e-4f) << "white again";
  // Added to the steps already run since the tap, this wait goes past the line's whole time on
  // show.
  world.StepSeconds(WrongToolCue::kLineSeconds);
  EXPECT_EQ(line(), "");
  Tap(Item(true));
  world.Step(3);
  EXPECT_EQ(line(), "") << "a fitting tool";
}

// Each pick is heard as the choice is announced: the wrong tool's dull "no", the fitting one's pick.
TEST_F(LevelPanelTest, AWrongToolSoundsItsNoAndAFittingOneItsPick) {
  auto mix = std::make_shared<testsupport::MixCapture>();
  // The capture takes the place of the audio output before the panel opens, so both picks are
  // mixed into it.
  AudioSystem::Current().SetOutput(mix);
  std::vector<size_t> picks;
  qlFW::EventSubscriptions heard;
  heard.On<WeaponChangePayload>(
      EventDefine::LevelWeaponChangeEvent,
      Action<WeaponChangePayload>([&](const WeaponChangePayload&) { picks.push_back(mix->Frames()); }));
  OpenAtLevel(1);
  Tap(Item(false));
  world.StepSeconds(0.3f);
  Tap(Item(true));
  world.StepSeconds(0.3f);
  ASSERT_EQ(picks.size(), 2u);
  const std::vector<float> no = testsupport::MixedClip(SoundNames::WrongTool);
  const std::vector<float> pick = testsupport::MixedClip(SoundNames::ToolPick);
  // Each pick is tested against both clips. Its own must match above 0.5 and the other stay below,
  // so playing the same sound for both picks, or both sounds at once, fails.
  EXPECT_GT(testsupport::ClipStartsNear(*mix, no, picks[0]), 0.5) << "the wrong tool";
  EXPECT_LT(testsupport::ClipStartsNear(*mix, pick, picks[0]), 0.5);
  EXPECT_GT(testsupport::ClipStartsNear(*mix, pick, picks[1]), 0.5) << "the fitting tool";
  EXPECT_LT(testsupport::ClipStartsNear(*mix, no, picks[1]), 0.5);
}

TEST_F(LevelPanelTest, ABrokenDoorTakesTheOperationAwayAndBringsTheChoiceBackAfterASecondButNotAfterTheLast) {
  OpenAtLevel(2);
  // Goes through both doors of level 2. On the second pass the door index becomes 2, which is past
  // the last door, so no further offer may come.
  for (int door = 0; door < 2; ++door) {
    EDoorType type = LevelModel::Instance().CurrDoorCfg->Id;
    Tap(Item(true));
    EventDispatch::LevelHitDoor(type);
    world.StepSeconds(1);
    BaseOperation* operation = operations->OperationOf(type);
    EXPECT_TRUE(Active(operation));
    // The track has advanced the door and cleared the tool before the panel hears the break.
    world.AtDoor(door + 1);
    LevelModel::Instance().SetCurrWeaponCfg(nullptr);
    EventDispatch::LevelBreakDoor();
    EXPECT_EQ(operations->CurrOperation(), nullptr);
    // The two waits stand on either side of the one second delay: at 0.9 s the choice is still
    // hidden, at 1.1 s it is back if a door remains.
    world.StepSeconds(0.9f);
    EXPECT_FALSE(Active(operation)) << "slid out";
    EXPECT_FALSE(Active(weapons)) << "not yet";
    world.StepSeconds(0.2f);
    EXPECT_EQ(Active(weapons), door == 0) << "back for the next door only, door " << door;
    // A longer wait shows that the result holds: the choice neither closes again after the first
    // door nor turns up late after the last.
    world.StepSeconds(2);
    EXPECT_EQ(Active(weapons), door == 0);
    if (door == 0) {
      EXPECT_EQ(weapons->CurrDoorType(), EDoorType::Glass_Door) << "the offer is for the next door";
    }
  }
}

TEST_F(LevelPanelTest, ALostGameHidesTheChoiceAndTheOperationAtOnceAndSaysTheRivalWon) {
  OpenAtLevel(2);
  // The line's object is part of the panel from the start and is merely inactive until the game is
  // lost.
  Transform* found = panel->GetTransform().Find(LevelPanel::kRivalWinsPath);
  ASSERT_TRUE(found);
  SceneObject* line = &found->GetSceneObject();
  EXPECT_FALSE(line->ActiveSelf()) << "not while the race runs";
  Tap(Item(true));
  EventDispatch::LevelHitDoor(EDoorType::Wood_Door);
  world.StepSeconds(0.2f);
  EventDispatch::LevelGameLose();
  // No frame is stepped after the event, so the views have to vanish in the handler itself and not
  // by a slide.
  EXPECT_FALSE(Active(weapons));
  // Asks for activity in the hierarchy because it is the container that is switched off; the
  // operation's own flag may still be on.
  EXPECT_FALSE(operations->OperationOf(EDoorType::Wood_Door)->GetSceneObject().ActiveInHierarchy());
  EXPECT_FALSE(operations->GetSceneObject().ActiveSelf()) << "the container goes as a whole";
  EXPECT_TRUE(line->ActiveInHierarchy());
  world.StepSeconds(LevelPanel::kRivalWinsPopSeconds);
  EXPECT_NEAR(line->GetTransform().LocalScale().x, 1, 1e-3f) << "popped up to its size";
  EXPECT_EQ(line->GetTransform().Find("Text")->GetSceneObject().GetComponent<Text>()->GetText(),
            "The rival got the diamond!");
}

TEST_F(LevelPanelTest, TheProgressBarFillsAsThePlayerRunsFromTheStartLineToTheEnd) {
  Transform& runner = world.Scenes().Find("Player")->GetTransform();
  auto* track = SceneObject::Create("Track");
  // The start line is at z 5 and the end at z 105, so the run is 100 long. At z 30 the bar shows
  // (30 - 5) / 100 = 0.25, and at z 200 the 1.95 is held at 1.
  SceneObject::Create("PlayerRoad", &track->GetTransform())->GetTransform().SetPosition({0, 0, 5});
  auto* platform = SceneObject::Create("EndPlatform", &track->GetTransform());
  SceneObject::Create("EndPos", &platform->GetTransform())->GetTransform().SetPosition({0, 0, 105});
  // The player is put on the start line before the panel opens, so the bar's first value is 0.
  runner.SetPosition({0, 0, 5});
  OpenAtLevel(1);
  auto* slider = world.Scenes().Find(kPanel + "/progress")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0) << "on the start line";
  runner.SetPosition({0, 0, 30});
  world.Step();
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
  runner.SetPosition({0, 0, 200});
  world.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 1) << "no further than the end";
}

// The rival's marker is placed by the rival's own run, the player's knob by the bar's value.
TEST_F(LevelPanelTest, TheRivalsMarkerStandsAtItsShareOfItsRoadAndThePlayersKnobAtTheEndOfTheFill) {
  auto* track = SceneObject::Create("Track");
  SceneObject::Create("PlayerRoad", &track->GetTransform());
  SceneObject::Create("NpcRoad", &track->GetTransform())->GetTransform().SetPosition({-8, 0, 0});
  auto* platform = SceneObject::Create("EndPlatform", &track->GetTransform());
  SceneObject::Create("EndPos", &platform->GetTransform())->GetTransform().SetPosition({-4, 0, 100});
  Transform& rival = SceneObject::Create("Npc")->GetTransform();
  rival.SetPosition({-8, 0, 0});
  OpenAtLevel(1);
  auto* area = world.Scenes().Find(kPanel + "/progress/Markers")->GetComponent<RectTransform>();
  // Gives a marker's place as a share of the area's width, 0 at the left edge and 1 at the right.
  // All three points are taken to the screen first, so they can be compared whatever the marker's
  // own anchoring. With edges at 100 and 500, a marker at 220 gives 0.3.
  auto share = [&](const char* marker) {
    auto* rect = world.Scenes().Find(kPanel + "/progress/Markers/" + marker)->GetComponent<RectTransform>();
    Rect r = area->GetRect();
    float left = CanvasSpace::LocalToScreenPoint(*area, {r.XMin(), 0}).x;
    float right = CanvasSpace::LocalToScreenPoint(*area, {r.XMax(), 0}).x;
    return (UiLocator::ScreenPointOf(*rect).x - left) / (right - left);
  };
  struct Case {
    float rivalZ, playerShare, rivalShare;
  };
  // The rival's road runs from z 0 to 100, so z 30 must give 0.3 and z 140 is held at 1. The two
  // middle cases use different shares for the two runners, so swapped markers would be noticed.
  for (Case c : {Case{0, 0, 0}, Case{30, 0.6f, 0.3f}, Case{75, 0.5f, 0.75f}, Case{140, 1, 1}}) {
    rival.SetPosition({-8, 0, c.rivalZ});
    EventDispatch::LevelGrameProgress(c.playerShare);
    world.Step();
    EXPECT_NEAR(share("Rival"), c.rivalShare, 1e-3f) << "rival at z " << c.rivalZ;
    EXPECT_NEAR(share("Player"), c.playerShare, 1e-3f) << "rival at z " << c.rivalZ;
  }
}

TEST_F(LevelPanelTest, TheTopShowsTheLevelTheProgressAndTheDiamonds) {
  // Stored before the panel opens, since the counter starts from the saved number.
  Prefs::SetInt(LevelModel::LevelDiamondKey, 9);
  OpenAtLevel(3);
  EXPECT_EQ(world.Scenes().Find(kPanel + "/Level")->GetComponent<Text>()->GetText(), "Level 3");
  auto* slider = world.Scenes().Find(kPanel + "/progress")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  EventDispatch::LevelGrameProgress(0.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
  DiamondView* diamonds = panel->Diamonds();
  auto* num = world.Scenes().Find(kPanel + "/Diamond/Num")->GetComponent<Text>();
  auto* bg = world.Scenes().Find(kPanel + "/Diamond/Bg")->GetComponent<RectTransform>();
  EXPECT_EQ(num->GetText(), "9");
  float narrow = bg->Size().x;
  diamonds->SetNum(10);
  // Going from "9" to "10" adds one digit, and half the width of the two-digit text is about one
  // digit.
  EXPECT_NEAR(bg->Size().x - narrow, num->PreferredWidth() / 2, 1) << "wider by one digit";
  std::vector<std::string> shown;
  diamonds->AddValue(5);
  EXPECT_EQ(diamonds->CurrValue(), 15) << "the target at once";
  for (int i = 0; i < 30; ++i) {
    world.Step();
    // Records a number only when it differs from the last, so the check is on the order of the
    // numbers and not on how many frames each one stays.
    if (shown.empty() || shown.back() != num->GetText()) shown.push_back(num->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "11", "12", "13", "14", "15"}));
  EXPECT_NEAR(bg->Size().x, narrow + num->PreferredWidth() / 2, 1);
}

TEST_F(LevelPanelTest, ThePlayersLabelClosesAFifthOfTheWayEachFrame) {
  OpenAtLevel(1);
  auto* label = world.Scenes().Find(kPanel + "/Info/Player")->GetComponent<RectTransform>();
  // Lets the label settle over its target, so that the later movement comes from the moved sign
  // alone.
  world.Step(200);
  Vector2 rest = label->AnchoredPosition();
  world.Scenes().Find("Player/Sign")->GetTransform().SetPosition({3, 2, 10});
  world.Step();
  Vector2 first = label->AnchoredPosition() - rest;
  world.Step();
  // The movement of the second frame alone, with the first frame's share taken off.
  Vector2 second = label->AnchoredPosition() - rest - first;
  EXPECT_GT(first.x, 1);
  // Closing a fifth leaves four fifths for the next frame. With 100 to go, the first step is 20
  // and leaves 80, and the second is 16, which is 20 * 0.8.
  EXPECT_NEAR(second.x, first.x * 0.8f, 0.05f * first.x);
}

TEST_F(LevelPanelTest, TheReturnButtonAbandonsTheLevel) {
  screentest::RecordingPhases phases;
  OpenAtLevel(1);
  world.finger.TapOn(kPanel + "/Exit/ReturnBtn");
  EXPECT_EQ(phases.calls, std::vector<std::string>{"Abandon"});
}

TEST_F(LevelPanelTest, TheKeysOneTwoThreePickTheOfferedToolsAsTheirButtonsDo) {
  OpenAtLevel(2);
  testsupport::UiKeys keys(world);
  const platform::Key digits[] = {platform::Key::Digit1, platform::Key::Digit2, platform::Key::Digit3};
  // The order differs from the one on screen, so a key that just took the first or the next tool
  // would fail. It also shows that a choice can be changed: each press is announced again.
  for (int i : {2, 0, 1}) {
    keys.Press(digits[i]);
    ASSERT_FALSE(events.weapons.empty());
    EXPECT_EQ(events.weapons.back(), weapons->WeaponList()[static_cast<size_t>(i)]);
    EXPECT_EQ(weapons->SelectIndex(), i);
  }
  EXPECT_EQ(events.weapons.size(), 3u);
}

TEST_F(LevelPanelTest, EscapeOrPAsksForThePauseAndSoDoesTheWindowLosingTheFocus) {
  screentest::RecordingPhases phases;
  OpenAtLevel(2);
  testsupport::UiKeys keys(world);
  keys.Press(platform::Key::Escape);
  keys.Press(platform::Key::P);
  // The loss of focus is queued as input, so it takes effect in the following step.
  platform::Input::Get().PushFocusLost();
  world.Step();
  // One entry for each of the three causes, so none is missed and none asks twice.
  EXPECT_EQ(phases.calls, (std::vector<std::string>{"Pause", "Pause", "Pause"}));
}

TEST_F(LevelPanelTest, SpaceOrEnterWithNoGaugeUpPressesAButtonOnlyOnceTheKeysFramedIt) {
  screentest::RecordingPhases phases;
  OpenAtLevel(2);
  testsupport::UiKeys keys(world);
  // No button has been framed yet, so neither key may reach the return button or a tool, however
  // often it is pressed.
  for (int i = 0; i < 3; ++i) {
    keys.Press(platform::Key::Enter);
    keys.Press(platform::Key::Space);
  }
  EXPECT_TRUE(phases.calls.empty()) << "no return by a tap meant for a gauge";
  EXPECT_TRUE(events.weapons.empty());
  keys.Press(platform::Key::Tab);  // the first in reading order: the return button at the top left
  // The frame is a child of the button it surrounds, so finding it under this path shows which
  // button the keys will press.
  ASSERT_NE(world.Scenes().Find(kPanel + "/Exit/ReturnBtn/" + platform::FocusFrame::kName), nullptr);
  keys.Press(platform::Key::Enter);
  EXPECT_EQ(phases.calls, std::vector<std::string>{"Abandon"});
}

}  // namespace
