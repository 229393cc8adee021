// Keys through the real frame loop: the focus stepping through the reachable controls in reading
// order and moving by arrow, its frame, presses by Space and Enter, and the key handlers heard
// before the focus, the one added last first.
#include <gtest/gtest.h>

#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/UiKeys.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

using namespace platform;

namespace {

bool Framed(const Button* b) { return b->GetTransform().Find(FocusFrame::kName) != nullptr; }

// Three buttons a player can reach (two on a row at the top, one below), one laid under a cover,
// one switched off, and a switch.
struct Board {
  Board() {
    Canvas* canvas = uitest::MakeCanvas();
    Transform* root = &canvas->GetTransform();
    topRight = uitest::MakeButton("TopRight", root, {200, 300}, {160, 100}, clicks[1]);
    topLeft = uitest::MakeButton("TopLeft", root, {-200, 305}, {160, 100}, clicks[0]);
    below = uitest::MakeButton("Below", root, {0, -200}, {160, 100}, clicks[2]);
    covered = uitest::MakeButton("Covered", root, {0, -500}, {160, 100}, clicks[3]);
    uitest::MakeImage("Cover", root, {0, -500}, {300, 200});
    off = uitest::MakeButton("Off", root, {0, 0}, {160, 100}, clicks[4]);
    off->SetInteractable(false);
    Image* box = uitest::MakeImage("Switch", root, {0, -350}, {100, 60});
    toggle = box->GetSceneObject().AddComponent<Toggle>();
  }
  Button *topLeft, *topRight, *below, *covered, *off;
  Toggle* toggle;
  int clicks[5] = {};
};

KeyFocus& Focus() { return EventSystem::Current().Focus(); }

TEST(KeyFocus, TabStepsThroughTheReachableControlsInReadingOrderWearingTheFrame) {
  testsupport::World world;
  Board board;
  testsupport::UiKeys keys(world);
  world.Step();
  EXPECT_EQ(Focus().Reachable(), (std::vector<Selectable*>{board.topLeft, board.topRight, board.below, board.toggle}));
  const std::vector<Selectable*> order{board.topLeft, board.topRight, board.below, board.toggle, board.topLeft};
  for (Selectable* expected : order) {
    keys.Press(Key::Tab);
    EXPECT_EQ(Focus().Focused(), expected);
  }
  EXPECT_TRUE(Framed(board.topLeft));
  EXPECT_FALSE(Framed(board.topRight));
  // The frame lets the pointer through: a tap on the framed button still clicks it, and takes
  // the frame away.
  testsupport::UiPointer finger(world);
  finger.TapOn("Canvas/TopLeft");
  EXPECT_EQ(board.clicks[0], 1);
  EXPECT_FALSE(Framed(board.topLeft));
}

TEST(KeyFocus, ArrowsMoveToTheNearestControlThatWayAndSpaceOrEnterPressIt) {
  testsupport::World world;
  Board board;
  testsupport::UiKeys keys(world);
  keys.Press(Key::Right);  // nothing focused yet: the first control takes the focus
  EXPECT_EQ(Focus().Focused(), board.topLeft);
  const std::pair<Key, Selectable*> moves[] = {
      {Key::Right, board.topRight}, {Key::Right, board.topRight}, {Key::Down, board.below},
      {Key::Down, board.toggle},    {Key::Up, board.below},       {Key::Left, board.below},
  };
  for (auto [key, expected] : moves) {
    keys.Press(key);
    EXPECT_EQ(Focus().Focused(), expected);
  }
  keys.Press(Key::Enter);
  keys.Press(Key::Space);
  EXPECT_EQ(board.clicks[2], 2);
  keys.Press(Key::Down);
  keys.Press(Key::Space);
  EXPECT_TRUE(board.toggle->IsOn());
  EXPECT_EQ(board.clicks[3] + board.clicks[4], 0);
}

TEST(KeyFocus, APanelsChosenControlIsPressedByEnterWithoutAFrameAndWaitsWhileOutOfReach) {
  testsupport::World world;
  Board board;
  testsupport::UiKeys keys(world);
  Focus().Set(board.below);
  keys.Press(Key::Enter);
  EXPECT_EQ(board.clicks[2], 1);
  EXPECT_FALSE(Focus().Shown());
  board.below->SetInteractable(false);  // a button that fades in before it takes presses
  keys.Press(Key::Enter);
  EXPECT_EQ(Focus().Focused(), board.below);
  board.below->SetInteractable(true);
  keys.Press(Key::Enter);
  EXPECT_EQ(board.clicks[2], 2);
}

// Hears keys and uses one of them.
class KeyProbe : public Component, public IKeyHandler {
 public:
  bool OnKey(Key key) override {
    heard.push_back(key);
    return key == uses;
  }
  Key uses = Key::None;
  std::vector<Key> heard;
};

TEST(KeyFocus, KeyHandlersHearKeysBeforeTheFocusTheLastAddedFirstWhileActive) {
  testsupport::World world;
  Board board;
  testsupport::UiKeys keys(world);
  auto* older = SceneObject::Create("Older")->AddComponent<KeyProbe>();
  auto* newer = SceneObject::Create("Newer")->AddComponent<KeyProbe>();
  older->uses = Key::Escape;
  newer->uses = Key::Left;
  EventSystem::Current().AddKeyHandler(*older);
  EventSystem::Current().AddKeyHandler(*newer);
  for (Key key : {Key::Left, Key::Escape, Key::Tab}) keys.Press(key);
  EXPECT_EQ(newer->heard, (std::vector<Key>{Key::Left, Key::Escape, Key::Tab}));
  EXPECT_EQ(older->heard, (std::vector<Key>{Key::Escape, Key::Tab}));
  EXPECT_EQ(Focus().Focused(), board.topLeft);  // Tab, used by neither, moved the focus

  newer->GetSceneObject().SetActive(false);
  keys.Press(Key::Left);
  EXPECT_EQ(older->heard.back(), Key::Left);
  EventSystem::Current().RemoveKeyHandler(*older);
  keys.Press(Key::Escape);
  EXPECT_EQ(older->heard.size(), 3u);
}

}  // namespace
