// Each operation carries its hand guide: it runs once the slide-in ends, freezes while the
// operation is hidden, and starts again from the first frame of its loop at the next slide-in.
#include <gtest/gtest.h>

#include "game/ui/OperationClickGuide.h"
#include "game/ui/OperationSlideGuide.h"
#include "game/ui/OperationSlideUpGuide.h"
#include "tests/operations/OperationWorld.h"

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
  const GuideCase cases[] = {{EDoorType::Glass_Door, Kind::Tap},       {EDoorType::Brick_Wall, Kind::Tap},
                             {EDoorType::Wood_Door, Kind::Sideways},   {EDoorType::Security_Door, Kind::Sideways},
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

}  // namespace
