// Colliders join the physics world while they are enabled.
#include "platform/physics/Collider.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Collider::ReadFields(const FieldReader& fields) {
  fields.Read("isTrigger", isTrigger);
  fields.Read("center", center);
}

void Collider::OnEnable() { Engine::Current().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (auto* world = Engine::Current().FindService<PhysicsWorld>()) world->Unregister(*this);
}

}  // namespace platform
