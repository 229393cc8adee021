// Each operation carries its hand guide: it runs once the slide-in ends, freezes while the
// operation is hidden, and starts again from the first frame of its loop at the next slide-in; and
// its hand never covers what the player must read.
#include <gtest/gtest.h>

#include "game/ui/OperationClickGuide.h"
#include "game/ui/OperationSlideGuide.h"
#include "game/ui/OperationSlideUpGuide.h"
#include "platform/ui/CanvasSpace.h"
#include "tests/game/ui/operations/OperationWorld.h"

using namespace platform;
using optest::OperationWorld;

namespace {

enum class Kind { Tap, Sideways, UpAndDown };

struct GuideCase {
  EDoorType door;
  Kind kind;
};

Kind KindOf(const OperationGuideBase* guide) {
  if (dynamic_cast<const OperationClickGuide*>(guide)) return Kind::Tap;
  if (dynamic_cast<const OperationSlideGuide*>(guide)) return Kind::Sideways;
  EXPECT_TRUE(dynamic_cast<const OperationSlideUpGuide*>(guide));
  return Kind::UpAndDown;
}

// The hand's pose as the guide moves it: scale for the tapping hand, position for the others.
float Pose(const OperationGuideBase& guide, Kind kind) {
  auto& hand = *dynamic_cast<RectTransform*>(guide.GetTransform().Find("Hand"));
  switch (kind) {
    case Kind::Tap: return hand.LocalScale().x;
    case Kind::Sideways: return hand.AnchoredPosition3D().x;
    default: return hand.AnchoredPosition3D().y;
  }
}

TEST(Guides, EachOperationRunsItsGuideFreezesItWhenHiddenAndRestartsIt) {
  const GuideCase cases[] = {{EDoorType::Glass_Door, Kind::Tap},
                             {EDoorType::Brick_Wall, Kind::Tap},
                             {EDoorType::Wood_Door, Kind::Sideways},
                             {EDoorType::Security_Door, Kind::Sideways},
                             {EDoorType::Password_Door, Kind::UpAndDown}};
  for (const GuideCase& c : cases) {
    OperationWorld world(c.door);
    BaseOperation* operation = world.operations->OperationOf(c.door);
    OperationGuideBase* guide = operation->guideBase.Get();
    ASSERT_TRUE(guide) << static_cast<int>(c.door);
    EXPECT_EQ(KindOf(guide), c.kind);
    float start = Pose(*guide, c.kind);
    world.StepSeconds(0.3f);
    EXPECT_NE(Pose(*guide, c.kind), start) << "moving after the slide-in";
    operation->Hide();
    float frozen = Pose(*guide, c.kind);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Pose(*guide, c.kind), frozen) << "frozen while hidden";
    operation->SlideShow();
    world.StepSeconds(BaseOperation::kSlideSeconds);
    world.Step(2);
    float expected = c.kind == Kind::Tap ? 1.0f : c.kind == Kind::Sideways ? -110.0f : 48.0f;
    EXPECT_NEAR(Pose(*guide, c.kind), expected, c.kind == Kind::Tap ? 0.03f : 6.0f) << "back at the loop's start";
  }
}

// The screen rectangle an element covers (its rotation taken in: the corners' bounds).
Rect OnScreen(const RectTransform& rect) {
  Rect local = rect.GetRect();
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (Vector2 corner :
       {local.Min(), local.Max(), Vector2{local.XMin(), local.YMax()}, Vector2{local.XMax(), local.YMin()}}) {
    Vector2 p = CanvasSpace::LocalToScreenPoint(rect, corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Whether any of a grid of points over the element (turned with it) lies under the hand.
bool Covers(const Rect& hand, const RectTransform& element) {
  Rect local = element.GetRect();
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) {
      Vector2 p{local.XMin() + local.width * static_cast<float>(i) / 8,
                local.YMin() + local.height * static_cast<float>(j) / 8};
      if (hand.Contains(CanvasSpace::LocalToScreenPoint(element, p))) return true;
    }
  return false;
}

// What each operation asks the player to read: the gauge's face with the needle over it, the
// dial's pointer and window, the lock's face (the board with its arrow turns inside it) and the arc, the wheels and
// their arrows. The hand is followed through a whole loop of its guide.
TEST(Guides, TheHandNeverCoversWhatThePlayerMustRead) {
  struct Reading {
    EDoorType door;
    std::vector<std::string> parts;
  };
  const Reading cases[] = {{EDoorType::Glass_Door, {"Speed/Face", "Speed/Pointer"}},
                           {EDoorType::Brick_Wall, {"Strength/Face", "Strength/Pointer"}},
                           {EDoorType::Wood_Door, {"Aligning/Pointer", "Aligning/Window"}},
                           {EDoorType::Security_Door, {"Lock/Frame", "Lock/Window"}},
                           {EDoorType::Password_Door,
                            {"Password2/ScrollView0", "Password2/ScrollView1", "Password2/ScrollView2",
                             "Password2/Hint0", "Password2/Hint1", "Password2/Hint2"}}};
  for (const Reading& c : cases) {
    OperationWorld world(c.door);
    const OperationGuideBase* guide = world.operations->OperationOf(c.door)->guideBase.Get();
    ASSERT_TRUE(guide);
    auto& hand = *dynamic_cast<RectTransform*>(guide->GetTransform().Find("Hand"));
    for (int frame = 0; frame < 3 * 60; ++frame) {
      world.Step();
      for (const std::string& part : c.parts) {
        auto* read = dynamic_cast<RectTransform*>(&world.Scenes().Find(optest::kOperations + part)->GetTransform());
        ASSERT_TRUE(read) << part;
        ASSERT_FALSE(Covers(OnScreen(hand), *read)) << part << " covered at frame " << frame;
      }
    }
  }
}

}  // namespace
