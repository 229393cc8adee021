// The game's component registrations, one call per room.
#include "game/GameComponents.h"

#include "game/camera/CameraComponents.h"
#include "game/ui/UiGameComponents.h"

void RegisterGameComponents() {
  RegisterCameraComponents();
  RegisterUiGameComponents();
}
