// The render room's wiring: decoders for PNG textures (.png), mesh files (.mesh) and material
// files (.mat), and the registry entries of Camera, MeshFilter, MeshRenderer and Light.
#pragma once

namespace platform {

class Engine;

void InstallRenderRoom(Engine& engine);

}  // namespace platform
