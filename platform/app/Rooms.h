// Wires the engine rooms into a new engine: asset decoders, component registry entries.
#pragma once

namespace platform {

class Engine;

// Each room adds one call here to its own Install function.
void InstallRooms(Engine& engine);

}  // namespace platform
