// The role's movement through the frame loop with a scripted finger: the forward step, steering
// at the drag's cosine, the six ways of approaching the sideways target, the lane, two fingers,
// and the press that starts the run.
#include <gtest/gtest.h>

#include "game/roles/PlayerMovePart.h"
#include "platform/input/ScriptedPointer.h"
#include "tests/support/World.h"

namespace rolestest {
namespace {

using platform::Vector2;
using platform::Vector3;

constexpr float kFrame = 1.0f / 60;

class PlayerMovePartTest : public ::testing::Test {
 protected:
  PlayerMovePartTest() : finger(world.GetEngine()) {
    platform::SceneObject* role = platform::SceneObject::Create("Player");
    role->GetTransform().SetPosition({0, 0, 10});
    mover = role->AddComponent<PlayerMovePart>();
    world.Step();  // its first frame, standing
    mover->CanMove = true;
  }
  Vector3 Position() const { return mover->GetTransform().Position(); }
  // Presses at `from` and moves by `step` each frame, `frames` times, staying down.
  void Drag(Vector2 from, Vector2 step, int frames) {
    finger.Press(from);
    world.Step();
    for (int i = 1; i <= frames; ++i) {
      finger.Move(from + step * static_cast<float>(i));
      world.Step();
    }
  }

  testsupport::World world;
  platform::ScriptedPointer finger;
  PlayerMovePart* mover = nullptr;
};

TEST_F(PlayerMovePartTest, RunsForwardAtItsSpeedOnlyWhileItMayMove) {
  world.Step(60);
  EXPECT_NEAR(Position().z, 15, 1e-3);
  mover->CanMove = false;
  world.Step(30);
  EXPECT_NEAR(Position().z, 15, 1e-3);
}

TEST_F(PlayerMovePartTest, ADiagonalDragSteersAtItsCosine) {
  Drag({100, 100}, {10, 10}, 12);  // 45 degrees, 10 pixels across a frame
  EXPECT_FLOAT_EQ(mover->FingerMoveX, 10);
  EXPECT_FLOAT_EQ(mover->HorMoveSpeed, 25);  // 15 + 10 / 50 x 50
  float sideways = Position().x / (12 * kFrame);
  EXPECT_NEAR(sideways / mover->HorMoveSpeed, 0.7071, 1e-3);
}

TEST_F(PlayerMovePartTest, TwoFingersStopTheSteeringButNotTheRun) {
  Drag({100, 100}, {10, 0}, 5);
  float x = Position().x;
  EXPECT_GT(x, 0);
  world.GetEngine().Service<platform::Input>().PushTouchCount(2);
  for (int i = 6; i <= 20; ++i) {
    finger.Move({100.0f + 10 * i, 100});
    world.Step();
  }
  EXPECT_FLOAT_EQ(Position().x, x);
  EXPECT_EQ(mover->FingerMoveX, 0);
  EXPECT_NEAR(Position().z, 10 + 5 * 21 * kFrame, 1e-3);
}

TEST_F(PlayerMovePartTest, AVerticalDragMovesNothingSidewaysButSetsTheSpeed) {
  Drag({100, 100}, {0, 40}, 3);
  EXPECT_FLOAT_EQ(Position().x, 0);
  EXPECT_FLOAT_EQ(mover->HorMoveSpeed, 15);  // no horizontal drag: the minimum
  finger.Move({110, 220});                   // from the last position, not from the press
  world.Step();
  EXPECT_FLOAT_EQ(mover->FingerMoveX, 10);
}

TEST_F(PlayerMovePartTest, EachSidewaysModeApproachesTheTargetItsOwnWay) {
  // One frame of a 10-pixel drag: the target lies 25 / 60 to the right; s = 25 / 60 too.
  const float delta = 25 * kFrame;
  struct Case {
    PlayerMoveMethod method;
    float x;
  } cases[] = {
      {PlayerMoveMethod::SetPos, delta},
      {PlayerMoveMethod::Translate, delta},
      {PlayerMoveMethod::Lerp, delta * delta},
      {PlayerMoveMethod::Slerp, delta * delta},  // nearly a straight line this close
      {PlayerMoveMethod::MoveTowards, delta},
      {PlayerMoveMethod::SmoothDamp, delta * (1 - 3 / 6.8f)},
  };
  for (const Case& c : cases) {
    mover->GetTransform().SetPosition({0, 0, 10});
    mover->HorMoveMethod = c.method;
    Drag({100, 100}, {10, 0}, 1);
    finger.Release();
    world.Step();
    EXPECT_NEAR(Position().x, c.x, 2e-4) << static_cast<int>(c.method);
  }
}

TEST_F(PlayerMovePartTest, SteeringNeverLeavesTheLane) {
  for (PlayerMoveMethod method : {PlayerMoveMethod::SetPos, PlayerMoveMethod::Translate, PlayerMoveMethod::Lerp,
                                  PlayerMoveMethod::MoveTowards, PlayerMoveMethod::SmoothDamp}) {
    mover->GetTransform().SetPosition({0, 0, 10});
    mover->HorMoveMethod = method;
    float widest = 0;
    finger.Press({100, 100});
    world.Step();
    for (int i = 1; i <= 120; ++i) {
      finger.Move({100.0f + (i % 60 < 30 ? 80.0f * i : -80.0f * i), 100});  // wild swings both ways
      world.Step();
      widest = std::max(widest, std::abs(Position().x));
    }
    finger.Release();
    world.Step();
    EXPECT_LE(widest, 4.0f) << static_cast<int>(method);
    EXPECT_GE(widest, 3.5f) << static_cast<int>(method);
  }
}

TEST_F(PlayerMovePartTest, APressStartsTheRunInClickStartMode) {
  mover->CanMove = false;
  mover->ClickStart = true;
  int started = 0;
  mover->StartMove.Add([&] { ++started; });
  world.Step(10);
  EXPECT_FLOAT_EQ(Position().z, 10);
  finger.Press({300, 300});
  world.Step();
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(mover->CanMove);
  EXPECT_FALSE(mover->ClickStart);
  EXPECT_FLOAT_EQ(Position().x, 0) << "the press set the last position: no jump";
  EXPECT_NEAR(Position().z, 10 + 5 * kFrame, 1e-4);
}

}  // namespace
}  // namespace rolestest
