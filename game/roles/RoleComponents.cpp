// The roles' component registrations.
#include "game/roles/RoleComponents.h"

#include "game/roles/LevelNpcRandom.h"
#include "game/roles/LevelNpcRoleV2.h"
#include "game/roles/LevelPlayerRoleV2.h"
#include "game/roles/PlayerMovePart.h"
#include "game/roles/PlayerOutfit.h"
#include "game/roles/RoleAnimator.h"
#include "game/roles/RoleRagdoll.h"
#include "game/roles/RoleWeapon.h"
#include "platform/assets/ComponentRegistry.h"

// Pairs each role component class with the string under which the platform's registry knows it.
// The strings are written out separately from the types, so renaming a class does not rename its
// entry. It has to run before anything looks these components up by name.
void RegisterRoleComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<PlayerMovePart>("PlayerMovePart");
  ComponentRegistry::Register<RoleAnimator>("RoleAnimator");
  ComponentRegistry::Register<LevelPlayerRoleV2>("LevelPlayerRoleV2");
  ComponentRegistry::Register<LevelNpcRoleV2>("LevelNpcRoleV2");
  ComponentRegistry::Register<LevelNpcRandom>("LevelNpcRandom");
  ComponentRegistry::Register<RoleRagdoll>("RoleRagdoll");
  ComponentRegistry::Register<RoleWeapon>("RoleWeapon");
  ComponentRegistry::Register<PlayerOutfit>("PlayerOutfit");
}
