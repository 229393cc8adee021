// A body the physics world moves: velocity from gravity, forces, accelerations and impulses,
// integrated each physics step (semi-implicit Euler, no rotation, no collision response; the
// world's optional ground plane stops a falling body). A kinematic body is moved by its transform
// only and ignores forces.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"

namespace platform {

class FieldReader;

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;  // share of the velocity lost per second
  bool useGravity = true;
  bool isKinematic = false;
  Vector3 velocity;

  // Forces and accelerations act during the next physics step; impulses and velocity changes
  // are added to the velocity at its start.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  // Advances the body by one physics step under `gravity`.
  void Integrate(float dt, Vector3 gravity);

  void ReadFields(const FieldReader& fields);

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  Vector3 pendingAcceleration_;
  Vector3 pendingVelocityChange_;
};

}  // namespace platform
