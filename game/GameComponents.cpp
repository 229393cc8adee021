// The game's component registrations, one call per room.
#include "game/GameComponents.h"

#include "game/camera/CameraComponents.h"
#include "game/flow/FlowComponents.h"
#include "game/model/ModelComponents.h"
#include "game/roles/RoleComponents.h"
#include "game/track/TrackComponents.h"
#include "game/ui/UiGameComponents.h"

// Hands over to one function per room: a new component belongs in its room's function, and this
// list grows only when a room is added.
void RegisterGameComponents() {
  RegisterModelComponents();
  RegisterCameraComponents();
  RegisterUiGameComponents();
  RegisterTrackComponents();
  RegisterRoleComponents();
  RegisterFlowComponents();
}
