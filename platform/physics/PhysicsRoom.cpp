// Registers the physics components for scene and template files.
#include "platform/physics/PhysicsRoom.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

void InstallPhysicsRoom(Engine& /*engine*/) {
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  ComponentRegistry::Register<SphereCollider>("SphereCollider");
  ComponentRegistry::Register<Rigidbody>("Rigidbody");
}

}  // namespace platform
