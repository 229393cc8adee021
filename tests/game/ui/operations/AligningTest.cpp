// The aligning dial on the level panel: its start inside the window, the drift at 20° a second to
// the end of its range, holding and dragging it back, and one report per crossing of ±7°.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/AligningOperation.h"
#include "tests/game/ui/operations/OperationWorld.h"
#include "tests/support/UiKeys.h"

using namespace platform;
using optest::OperationWorld;

namespace {

const std::string kTouch = optest::kOperations + "Aligning/Touch";

class AligningTest : public ::testing::Test {
 protected:
  OperationWorld world{EDoorType::Wood_Door};
  AligningOperation* dial = world.Operation<AligningOperation>(EDoorType::Wood_Door);

  // Holds the dial and drags it to the angle (half a degree per pixel, to the right clockwise).
  void HoldAt(float angle) {
    Vector2 at = testsupport::UiPointer::ScreenPointOf(kTouch);
    world.finger.Press(at);
    world.finger.MoveTo({at.x + 40, at.y});  // past the drag threshold first
    world.finger.MoveTo({at.x + 40 + 2 * (dial->PointerAngle() - angle), at.y});
    ASSERT_NEAR(dial->PointerAngle(), angle, 0.05f);
    world.events.aligned.clear();  // the way there may have crossed the window
    ASSERT_TRUE(dial->IsAligning() == (std::fabs(angle) < 7));
  }
};

TEST_F(AligningTest, EachSlideInStartsWithinSixDegreesAndReportsNothing) {
  for (int show = 0; show < 20; ++show) {
    dial->Hide();
    dial->SlideShow();
    EXPECT_LE(std::fabs(dial->PointerAngle()), 6.0f);
    EXPECT_TRUE(dial->IsAligning());
    world.Step();
  }
  EXPECT_TRUE(world.events.aligned.empty());
}

TEST_F(AligningTest, UntouchedItDriftsOutAtTwentyDegreesASecondAndStaysAtTheLimit) {
  HoldAt(3);
  world.finger.Release();
  double releasedAt = Time::TimeSinceStart();
  ASSERT_TRUE(world.StepUntil([&] { return !world.events.aligned.empty(); }, 120));
  EXPECT_EQ(world.events.aligned, std::vector<bool>{false});
  // The frame's check runs before the frame's tweens, so it sees the angle one frame late.
  EXPECT_NEAR(Time::TimeSinceStart() - releasedAt, 0.2, 2.5 / 60) << "+3° to +7° at 20° a second";
  EXPECT_NEAR(dial->PointerAngle(), 7, 20 * 2.5f / 60);
  world.StepSeconds(3.05f - static_cast<float>(Time::TimeSinceStart() - releasedAt));
  EXPECT_NEAR(dial->PointerAngle(), 64, 0.4f);
  world.StepSeconds(1);
  EXPECT_NEAR(dial->PointerAngle(), 64, 1e-3f) << "it stays at the limit";
  EXPECT_EQ(world.events.aligned.size(), 1u) << "one report per crossing";
}

TEST_F(AligningTest, UprightDriftsToThePositiveSide) {
  HoldAt(0);
  world.finger.Release();
  world.StepSeconds(0.5f);
  EXPECT_GT(dial->PointerAngle(), 5);
}

TEST_F(AligningTest, HoldingStopsItDraggingBackReportsAlignedAndReleasingDriftsAgain) {
  HoldAt(-3);
  world.finger.Release();
  world.StepSeconds(1);  // drifts out to the left
  ASSERT_EQ(world.events.aligned, std::vector<bool>{false});
  float out = dial->PointerAngle();
  EXPECT_LT(out, -15);
  Vector2 at = testsupport::UiPointer::ScreenPointOf(kTouch);
  world.finger.Press(at);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(dial->PointerAngle(), out, 0.4f) << "a finger held still holds the dial";
  world.finger.MoveTo({at.x + 2 * (out + 2), at.y});  // back to -2°
  EXPECT_EQ(world.events.aligned, (std::vector<bool>{false, true})) << "the frame's check after the drag reports it";
  world.finger.Release();
  world.StepSeconds(0.5f);
  EXPECT_LT(dial->PointerAngle(), -8) << "drifting again towards the side it leans to";
  EXPECT_EQ(world.events.aligned, (std::vector<bool>{false, true, false}));
}

TEST_F(AligningTest, DraggingCannotPassTheLimits) {
  Vector2 at = testsupport::UiPointer::ScreenPointOf(kTouch);
  world.finger.Press(at);
  world.finger.MoveTo({at.x - 300, at.y});
  EXPECT_NEAR(dial->PointerAngle(), 64, 1e-3f);
  world.finger.MoveTo({at.x + 300, at.y});
  EXPECT_NEAR(dial->PointerAngle(), -64, 1e-3f);
  world.finger.Release();
}

// The dial's top result is never leaving the window around upright while the door burns.
TEST_F(AligningTest, OnlyADialKeptInsideTheWindowThroughoutIsATopResult) {
  world.finger.Press(testsupport::UiPointer::ScreenPointOf(kTouch));  // holding stops the drift
  world.StepSeconds(1);
  EXPECT_TRUE(dial->IsTopResult());
  world.finger.Release();
  HoldAt(20);
  HoldAt(0);
  EXPECT_FALSE(dial->IsTopResult()) << "it left the window once";
  world.finger.Release();
  world.operations->HideOperation();
  world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
  world.operations->ShowOperation(EDoorType::Wood_Door);
  EXPECT_TRUE(dial->IsTopResult()) << "the next door starts inside the window";
}

TEST_F(AligningTest, TheArrowsHoldTheDialAndSteerItThatWayThenLettingGoDriftsAgain) {
  testsupport::UiKeys keys(world);
  float start = dial->PointerAngle();
  keys.Down(Key::Right);  // clockwise, as a drag to the right
  world.StepSeconds(0.5f);
  float steered = dial->PointerAngle();
  EXPECT_NEAR(steered, std::max(-AligningOperation::maxZAngle, start - 0.5f * AligningOperation::kKeyDegreesPerSecond),
              3);
  keys.Up(Key::Right);
  keys.Down(Key::Left);
  world.StepSeconds(0.25f);
  EXPECT_NEAR(dial->PointerAngle(), steered + 0.25f * AligningOperation::kKeyDegreesPerSecond, 3);
  keys.Up(Key::Left);
  float released = dial->PointerAngle();
  world.StepSeconds(0.5f);
  EXPECT_GT(std::fabs(dial->PointerAngle() - released), 5) << "it drifts on its own again";
}

}  // namespace
