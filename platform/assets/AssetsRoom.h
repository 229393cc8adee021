// The assets room's wiring: decoders for templates (.json) and raw bytes (.bytes), the plain
// Transform kind, and scene files (Scenes/NAME.json) as the engine's scene source.
#pragma once

namespace platform {

class Engine;

void InstallAssetsRoom(Engine& engine);

}  // namespace platform
