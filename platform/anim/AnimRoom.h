// The animation room's wiring: the clip and controller decoders and the Animator registry entry.
#pragma once

namespace platform {

class Engine;

void InstallAnimRoom(Engine& engine);

}  // namespace platform
