// Game-controller rumble over SDL2.
#include "platform/haptics/ControllerRumble.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

// Plays a rumble on one game controller, checking at each request that the pad is still attached
// and opening the first one that works when it is not. The pad is closed before the subsystem it
// belongs to stops.
ControllerRumble::~ControllerRumble() {
  if (pad_) SDL_GameControllerClose(pad_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

_SDL_GameController* ControllerRumble::Pad() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    // Only beside a running window: a headless run never starts SDL.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    subsystemStarted_ = true;
  }
  if (pad_ && !SDL_GameControllerGetAttached(pad_)) {
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
  }
  // A device that fails to open leaves pad_ null, so the search moves on to the next.
  for (int i = 0; !pad_ && i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) pad_ = SDL_GameControllerOpen(i);
  return pad_;
}

bool ControllerRumble::Rumble(float low, float high, float seconds) {
  SDL_GameController* pad = Pad();
  if (!pad) return false;
  auto motor = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 0xFFFF); };
  // 0.025 seconds becomes 25 ms, a negative duration 0.
  auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f);
  return SDL_GameControllerRumble(pad, motor(low), motor(high), ms) == 0;
}

}  // namespace platform
