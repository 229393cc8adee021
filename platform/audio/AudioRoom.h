// The audio room's wiring: the clip decoders (.wav, .ogg) and the AudioSource registry entry.
#pragma once

namespace platform {

class Engine;

void InstallAudioRoom(Engine& engine);

}  // namespace platform
