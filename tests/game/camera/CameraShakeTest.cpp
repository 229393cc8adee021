// The camera shake: its swing per cycle, its end where it started, and its settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/camera/CameraShake.h"
#include "platform/math/Mathf.h"
#include "tests/support/World.h"

namespace cameratest {
namespace {

using namespace platform;

// Runs the shake through the frame loop and measures how far the camera strays from a home
// position away from the origin. Options that a test changes are set before the shake starts; the
// test then steps frames and either samples the offset at one moment or takes the largest swing of
// each cycle. With the default settings the swing shrinks over five cycles of 0.2 seconds and the
// camera ends exactly at home.
class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->GetTransform().SetLocalPosition(kHome);
    shake = o->AddComponent<CameraShake>();
  }
  // The largest swing from home in x during each cycle of 12 frames (0.2 s at 60 frames a second).
  std::vector<float> SwingPerCycle(int cycles, float (*measure)(Vector3 offset)) {
    std::vector<float> swings;
    for (int c = 0; c < cycles; ++c) {
      // Starting from 0 makes a cycle whose measure stays negative report 0, which is what a
      // one-sided shake gives when measured backwards.
      float swing = 0;
      for (int f = 0; f < 12; ++f) {
        world.Step();
        swing = std::max(swing, measure(shake->GetTransform().LocalPosition() - kHome));
      }
      swings.push_back(swing);
    }
    return swings;
  }
  static constexpr Vector3 kHome{1, 2, -10};
  testsupport::World world;
  CameraShake* shake = nullptr;
};

float AbsX(Vector3 offset) { return std::fabs(offset.x); }
float PlusX(Vector3 offset) { return offset.x; }
float MinusX(Vector3 offset) { return -offset.x; }

TEST_F(CameraShakeTest, SwingShrinksEachCycleAndEndsWhereItStarted) {
  shake->Shake();
  std::vector<float> swings = SwingPerCycle(5, AbsX);
  // Each cycle loses a fifth of the first swing, 0.2 x (1 - c / 5), so c = 2 peaks at 0.12.
  const float expected[] = {0.2f, 0.16f, 0.12f, 0.08f, 0.04f};
  for (int c = 0; c < 5; ++c) EXPECT_NEAR(swings[c], expected[c], 0.004f) << "cycle " << c;
  EXPECT_EQ(shake->GetTransform().LocalPosition(), kHome);
  // The position must be home after 60 frames already, while the shaking flag is given one more
  // frame to drop.
  world.Step();
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(shake->GetTransform().LocalPosition(), kHome);
}

TEST_F(CameraShakeTest, SwingsAlongXAndYTogetherAndLeavesZ) {
  shake->Shake();
  world.Step(3);  // a quarter cycle: the top of the swing
  Vector3 offset = shake->GetTransform().LocalPosition() - kHome;
  EXPECT_NEAR(offset.x, 0.2f, 0.004f);
  EXPECT_NEAR(offset.y, 0.2f, 0.004f);
  EXPECT_FLOAT_EQ(offset.z, 0);
}

TEST_F(CameraShakeTest, FixShakeKeepsTheFullSwing) {
  shake->fixShake = true;
  shake->Shake();
  for (float swing : SwingPerCycle(4, AbsX)) EXPECT_NEAR(swing, 0.2f, 0.004f);
}

TEST_F(CameraShakeTest, OneSidedShakeNeverSwingsBack) {
  shake->bothDir = false;
  shake->Shake();
  std::vector<float> backwards = SwingPerCycle(5, MinusX);
  for (float b : backwards) EXPECT_LE(b, 1e-5f);
  EXPECT_EQ(shake->GetTransform().LocalPosition(), kHome);
}

TEST_F(CameraShakeTest, ShakingAgainWhileShakingChangesNothing) {
  shake->Shake();
  world.Step(14);  // into the second cycle
  shake->Shake();
  // The second cycle peaks at frame 15, the first one measured here, at about 0.16; a restarted
  // shake would reach 0.2 and fail the limit.
  std::vector<float> rest = SwingPerCycle(1, PlusX);
  EXPECT_LT(rest[0], 0.17f);  // still the shrinking second-cycle swing, not a fresh one
}

TEST_F(CameraShakeTest, AnglesShakeLikePositions) {
  shake->posInfluence = Vector3::Zero();
  shake->anglesInfluence = {0, 0, 10};
  shake->Shake();
  world.Step(3);
  EXPECT_NEAR(shake->GetTransform().LocalEulerAngles().z, 10, 0.2f);
  EXPECT_EQ(shake->GetTransform().LocalPosition(), kHome);
  world.StepSeconds(1.1f);
  // DeltaAngle compares around the circle, so a tiny negative angle read back as almost 360 still
  // counts as 0.
  EXPECT_NEAR(Mathf::DeltaAngle(shake->GetTransform().LocalEulerAngles().z, 0), 0, 1e-3);
}

TEST_F(CameraShakeTest, ACycleOfNoLengthStopsInsteadOfHanging) {
  shake->cycleTime = 0;
  shake->Shake();
  world.Step(2);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(shake->GetTransform().LocalPosition(), kHome);
}

}  // namespace
}  // namespace cameratest
