// The render room's wiring: decoders for PNG textures (.png), mesh files (.mesh) and material
// files (.mat), the registry entries of Camera, MeshFilter, MeshRenderer and Light, and the
// renderer and 2D draw list of the new engine.
#pragma once

namespace platform {

class Engine;

void InstallRenderRoom(Engine& engine);

}  // namespace platform
