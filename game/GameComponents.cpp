// The game's component registrations, one call per room.
#include "game/GameComponents.h"

#include "game/camera/CameraComponents.h"
#include "game/model/ModelComponents.h"
#include "game/ui/UiGameComponents.h"

void RegisterGameComponents() {
  RegisterModelComponents();
  RegisterCameraComponents();
  RegisterUiGameComponents();
}
