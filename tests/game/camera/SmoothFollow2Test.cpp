// The follow rig: closing in on its target with its damping, looking at it or keeping its
// rotation, moves that stop the follow, and its camera child.
#include <gtest/gtest.h>

#include "game/camera/SmoothFollow2.h"
#include "tests/support/World.h"

namespace cameratest {
namespace {

using namespace platform;

// Drives the follow rig frame by frame and checks where it and its camera child end up. The rig
// starts at the origin with its target 10 ahead along z, and it keeps that offset as it follows.
// It is built inactive so that its camera child, shaker and target are in place before it wakes.
// Timed moves take over from the follow, so those tests step past the move's duration before
// checking the pose.
class SmoothFollow2Test : public ::testing::Test {
 protected:
  SmoothFollow2Test() {
    role = SceneObject::Create("Role");
    role->GetTransform().SetPosition({0, 0, 10});
    SceneObject* o = SceneObject::Create("Rig");
    o->SetActive(false);
    SceneObject* cam = SceneObject::Create("Main Camera", &o->GetTransform());
    cam->AddComponent<CameraShake>();
    rig = o->AddComponent<SmoothFollow2>();
    rig->target = &role->GetTransform();
    o->SetActive(true);
  }
  testsupport::World world;
  SceneObject* role = nullptr;
  SmoothFollow2* rig = nullptr;
};

TEST_F(SmoothFollow2Test, IsTheInstanceAndFindsItsCameraAndShaker) {
  EXPECT_EQ(SmoothFollow2::Instance.Get(), rig);
  ASSERT_TRUE(rig->camTrans);
  EXPECT_EQ(rig->camTrans->GetSceneObject().Name(), "Main Camera");
  EXPECT_TRUE(rig->shaker);
  rig->Shake();
  EXPECT_TRUE(rig->shaker->IsShaking());
}

TEST_F(SmoothFollow2Test, KeepsItsFirstOffsetClosingInWithItsDamping) {
  world.Step();
  EXPECT_EQ(rig->posOffset, Vector3(0, 0, 10));
  // With the offset of 10 kept, the rig's goal becomes 20 - 10 = 10. One frame covers 5 / 60 of
  // that, about 0.83.
  role->GetTransform().SetPosition({0, 0, 20});
  world.Step();
  // a step of posDamping x frame time of the way there
  EXPECT_NEAR(rig->GetTransform().Position().z, 10 * 5.0f / 60.0f, 1e-3);
  world.StepSeconds(3);
  EXPECT_NEAR(rig->GetTransform().Position().z, 10, 1e-2);
}

TEST_F(SmoothFollow2Test, LooksAtTheTargetOrKeepsItsRotation) {
  rig->GetTransform().SetEulerAngles({0, 45, 0});
  world.Step();
  role->GetTransform().SetPosition({5, 0, 10});
  world.Step();
  EXPECT_NEAR(rig->GetTransform().EulerAngles().y, 45, 1e-3);
  rig->SetLookat(true);
  world.Step();
  // The direction is taken from where the rig stands after the step, since it is still closing in
  // on the moved target.
  Vector3 towards = (role->GetTransform().Position() - rig->GetTransform().Position()).Normalized();
  EXPECT_GT(Vector3::Dot(rig->GetTransform().Forward(), towards), 0.9999f);
}

TEST_F(SmoothFollow2Test, MoveToPosStopsFollowingUntilReset) {
  world.Step();
  rig->MoveToPos({3, 4, 5}, Quaternion::Euler(10, 0, 0), 0.5f);
  world.StepSeconds(0.6f);
  EXPECT_LT(Vector3::Distance(rig->GetTransform().Position(), {3, 4, 5}), 1e-3f);
  EXPECT_NEAR(rig->GetTransform().EulerAngles().x, 10, 1e-2);
  rig->ResetFollow();
  world.StepSeconds(3);
  // The reset keeps the first offset, so the goal is (0, 0, 10) - (0, 0, 10), the origin. An
  // offset taken anew at (3, 4, 5) would leave the rig there.
  EXPECT_LT(Vector3::Distance(rig->GetTransform().Position(), {0, 0, 0}), 0.05f);
}

TEST_F(SmoothFollow2Test, MovesAndResetsItsCameraChild) {
  rig->MoveCamera({0, 1, -2}, Quaternion::Euler(0, 0, 15));
  world.StepSeconds(0.35f);
  EXPECT_LT(Vector3::Distance(rig->camTrans->LocalPosition(), {0, 1, -2}), 1e-3f);
  rig->ResetCamera();
  // No frame is stepped after the reset, so the camera child must snap back at once and not glide.
  EXPECT_EQ(rig->camTrans->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(rig->camTrans->LocalRotation(), Quaternion::Identity());
}

TEST_F(SmoothFollow2Test, MoveAndLookAtLooksAboveTheTargetUntilItArrives) {
  world.Step();
  rig->MoveAndLooKAt({10, 0, 0}, &role->GetTransform());
  EXPECT_TRUE(rig->moveAndLook);
  world.StepSeconds(1.1f);
  EXPECT_FALSE(rig->moveAndLook);
  EXPECT_LT(Vector3::Distance(rig->GetTransform().Position(), {10, 0, 0}), 1e-3f);
  // The aim point is 3 above the role at (0, 0, 10). Looking at the role itself would give a dot
  // product of about 0.978 and fail.
  Vector3 towards = (Vector3(0, 3, 10) - rig->GetTransform().Position()).Normalized();
  EXPECT_GT(Vector3::Dot(rig->GetTransform().Forward(), towards), 0.999f);
}

}  // namespace
}  // namespace cameratest
