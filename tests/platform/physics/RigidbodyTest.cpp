// Rigidbodies through the frame loop: impulses and forces move a body, gravity pulls it onto the
// ground plane, kinematic bodies ignore all of it.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/World.h"

namespace {

using platform::ForceMode;
using platform::PhysicsWorld;
using platform::Rigidbody;
using platform::SceneObject;
using platform::Vector3;

class Bodies : public testing::Test {
 protected:
  testsupport::World world;

  Rigidbody* Body(float mass, bool gravity) {
    SceneObject* o = SceneObject::Create("Limb");
    auto* body = o->AddComponent<Rigidbody>();
    body->mass = mass;
    body->useGravity = gravity;
    return body;
  }
  // Whole physics steps: 3 frames of 1/60 s hold 2.5 steps of 0.02 s, so 60 frames hold 50.
  void StepPhysics(int steps) { world.Step(steps * 6 / 5); }
};

struct ForceCase {
  ForceMode mode;
  Vector3 given;
  float mass;
  Vector3 expectedVelocity;  // after one step
};

TEST_F(Bodies, ForceModesChangeVelocityAsTheyShould) {
  const ForceCase cases[] = {
      {ForceMode::Impulse, {0, 0, 10}, 2, {0, 0, 5}},
      {ForceMode::VelocityChange, {0, 0, 10}, 2, {0, 0, 10}},
      {ForceMode::Force, {0, 0, 100}, 2, {0, 0, 1}},  // 50 units/s^2 for 0.02 s
      {ForceMode::Acceleration, {0, 150, 0}, 2, {0, 3, 0}},
  };
  for (const ForceCase& c : cases) {
    Rigidbody* body = Body(c.mass, false);
    body->AddForce(c.given, c.mode);
    world.GetEngine().Step(0.02f);
    EXPECT_NEAR(body->velocity.x, c.expectedVelocity.x, 1e-4) << static_cast<int>(c.mode);
    EXPECT_NEAR(body->velocity.y, c.expectedVelocity.y, 1e-4) << static_cast<int>(c.mode);
    EXPECT_NEAR(body->velocity.z, c.expectedVelocity.z, 1e-4) << static_cast<int>(c.mode);
    body->GetSceneObject().Destroy();
  }
}

TEST_F(Bodies, ImpulseMovesTheBodyUntilDragStopsIt) {
  Rigidbody* body = Body(1, false);
  body->AddForce(body->GetTransform().Forward() * 3, ForceMode::Impulse);
  StepPhysics(50);  // one second
  EXPECT_NEAR(body->GetTransform().Position().z, 3.0f, 1e-3);

  body->drag = 5;
  StepPhysics(100);
  EXPECT_LT(body->velocity.Magnitude(), 0.01f);
}

TEST_F(Bodies, FallsOntoTheGroundAndSlidesToRest) {
  PhysicsWorld& physics = PhysicsWorld::Current();
  physics.ground.enabled = true;
  physics.ground.height = -1;
  Rigidbody* body = Body(1, true);
  body->GetSceneObject().AddComponent<platform::BoxCollider>()->size = {1, 1, 1};
  body->GetTransform().SetPosition({0, 5, 0});
  body->velocity = {2, 0, 0};

  StepPhysics(25);  // half a second: 4.9 * 0.25 = 1.2 units down, still falling
  EXPECT_NEAR(body->GetTransform().Position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_LT(body->velocity.y, -4.0f);

  StepPhysics(250);
  EXPECT_NEAR(body->GetTransform().Position().y, -0.5f, 1e-4);  // the box's bottom on the ground
  EXPECT_NEAR(body->velocity.y, 0, 1e-4);
  EXPECT_LT(std::fabs(body->velocity.x), 0.01f);
}

TEST_F(Bodies, KinematicBodiesIgnoreForcesAndGravity) {
  Rigidbody* body = Body(1, true);
  body->isKinematic = true;
  body->AddForce({0, 0, 100}, ForceMode::Impulse);
  StepPhysics(20);
  EXPECT_EQ(body->GetTransform().Position(), Vector3::Zero());

  // A force given while kinematic is not kept for later.
  body->isKinematic = false;
  body->useGravity = false;
  StepPhysics(5);
  EXPECT_EQ(body->velocity, Vector3::Zero());
}

TEST_F(Bodies, SwitchedOffBodiesStayPut) {
  Rigidbody* body = Body(1, true);
  body->SetEnabled(false);
  StepPhysics(20);
  EXPECT_EQ(body->GetTransform().Position(), Vector3::Zero());
}

}  // namespace
