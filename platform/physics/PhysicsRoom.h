// The physics room's wiring: the collider and rigidbody entries of the component registry.
#pragma once

namespace platform {

class Engine;

void InstallPhysicsRoom(Engine& engine);

}  // namespace platform
