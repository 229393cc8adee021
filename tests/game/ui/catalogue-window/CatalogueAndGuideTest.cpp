// The panel catalogue's names and the click guide's loop restarting from its first frame.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/ui/OperationClickGuide.h"
#include "game/ui/UIMaker.h"
#include "tests/support/World.h"

using namespace platform;

namespace {

// Checks the panel catalogue's lookups between paths, names and panel info, then the click guide's
// animation on hand-built objects. The guide is followed through the scales of its hand and ring
// while the world's clock is stepped.
TEST(UIMaker, NamesAndPaths) {
  UIMaker& maker = UIMaker::Instance();
  EXPECT_EQ(maker.GetUIName("UI/Win"), EUIName::Undefined);
  EXPECT_EQ(maker.GetUIName("UI/Settlement/WinPanel"), EUIName::Win);
  EXPECT_EQ(maker.GetInfo(EUIName::Level).uiResPath, "UI/Level/LevelPanel");
  EXPECT_EQ(maker.GetInfo(EUIName::Load).uiLayer, qlFW::EUILayer::Top);
  // Looking up a name for an unknown path gives Undefined, but asking for the info of an unknown
  // name or path throws.
  EXPECT_THROW(maker.GetInfo(EUIName::Undefined), std::out_of_range);
  EXPECT_THROW(maker.GetInfo(std::string("UI/Win")), std::out_of_range);
  EXPECT_EQ(UIMaker::FolderOf("UI/Level/LevelPanel"), "UI/Level");
}

SceneObject* MakeGuideObject() {
  SceneObject* root = SceneObject::CreateWith<RectTransform>("Guide");
  for (const char* name : {"Bg", "Hand"})
    SceneObject::CreateWith<RectTransform>(name, &root->GetTransform())->AddComponent<Image>();
  return root;
}

TEST(OperationClickGuide, AnimatesFromCreationAndRestartsFromTheFirstFrame) {
  testsupport::World world;
  SceneObject* root = MakeGuideObject();
  auto* guide = root->AddComponent<OperationClickGuide>();
  Transform& hand = *root->GetTransform().Find("Hand");
  Transform& ring = *root->GetTransform().Find("Bg");
  EXPECT_FLOAT_EQ(ring.LocalScale().x, 0.6f);
  world.StepSeconds(0.3f);
  EXPECT_LT(hand.LocalScale().x, 1.0f) << "pressing down since its creation";
  // The pose is kept just before stopping, so any later movement shows as a difference.
  float pressed = hand.LocalScale().x;
  guide->StopGuide();
  world.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(hand.LocalScale().x, pressed) << "a stopped guide holds its pose";
  for (int show = 0; show < 2; ++show) {
    guide->ShowGuide();
    world.Step();
    EXPECT_GT(hand.LocalScale().x, 0.98f) << "back at the start of the loop, show " << show;
    // One step has already run since ShowGuide, so the limits leave a little room around the
    // starting scales of 1 and 0.6.
    EXPECT_LT(ring.LocalScale().x, 0.62f);
    // Moves the loop on from its start, so the second show has something to restart.
    world.StepSeconds(0.45f);
  }
}

}  // namespace
