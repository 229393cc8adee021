// One line per room that needs wiring at start-up.
#include "platform/app/Rooms.h"

#include "platform/anim/AnimRoom.h"
#include "platform/assets/AssetsRoom.h"
#include "platform/audio/AudioRoom.h"
#include "platform/core/Engine.h"
#include "platform/particles/ParticlesRoom.h"
#include "platform/physics/PhysicsRoom.h"
#include "platform/render/RenderRoom.h"
#include "platform/ui/UiRoom.h"
#include "platform/vcam/VcamRoom.h"

namespace platform {

// Sets up an engine by handing it to the room install functions one after another. SdlApp::Open
// calls this before it creates the window and GL context, so an install function can rely on
// neither.
void InstallRooms(Engine& engine) {
  InstallAssetsRoom(engine);
  InstallRenderRoom(engine);
  InstallParticlesRoom(engine);
  InstallVcamRoom(engine);
  InstallUiRoom(engine);
  InstallPhysicsRoom(engine);
  InstallAudioRoom(engine);
  InstallAnimRoom(engine);
}

}  // namespace platform
