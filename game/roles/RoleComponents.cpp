// The roles' component registrations.
#include "game/roles/RoleComponents.h"

#include "game/roles/PlayerMovePart.h"
#include "platform/assets/ComponentRegistry.h"

void RegisterRoleComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<PlayerMovePart>("PlayerMovePart");
}
