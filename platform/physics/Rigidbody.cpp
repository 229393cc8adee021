// Rigidbody forces and integration.
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/assets/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// Forces gather in two sums until the next physics step: one is scaled by the step's length, the
// other joins the velocity whole. Integrate drains both, applies drag and moves the transform. The
// physics world knows the body only while it is enabled.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic) return;
  // A mass of 1e-6 or less gives zero here, so Force and Impulse then have no effect.
  float inverseMass = mass > 1e-6f ? 1.0f / mass : 0.0f;
  switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force * inverseMass; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: pendingVelocityChange_ += force * inverseMass; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
  }
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
  Vector3 acceleration = pendingAcceleration_ + (useGravity ? gravity : Vector3::Zero());
  Vector3 change = pendingVelocityChange_;
  // Emptied before the kinematic check, so forces queued earlier don't burst out when the body
  // turns dynamic again.
  pendingAcceleration_ = pendingVelocityChange_ = Vector3::Zero();
  if (isKinematic) return;
  velocity += change + acceleration * dt;
  // The clamp stops strong drag from reversing the motion: drag 60 at 0.02 s gives -0.2, taken as
  // 0.
  velocity *= std::max(0.0f, 1.0f - drag * dt);
  Transform& t = GetTransform();
  t.SetPosition(t.Position() + velocity * dt);
}

void Rigidbody::ReadFields(const FieldReader& fields) {
  fields.Read("mass", mass);
  fields.Read("drag", drag);
  fields.Read("useGravity", useGravity);
  fields.Read("isKinematic", isKinematic);
  fields.Read("velocity", velocity);
}

void Rigidbody::OnEnable() { Engine::Current().Service<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
  if (auto* world = Engine::Current().FindService<PhysicsWorld>()) world->Unregister(*this);
}

}  // namespace platform
