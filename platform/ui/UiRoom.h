// The UI room's wiring: decoders for sprites (.png), sprite atlases (.atlas.json beside a .png)
// and fonts (.ttf), the UI components and the rectangle transform for template and scene files,
// and the canvas, event and immediate-mode services.
#pragma once

namespace platform {

class Engine;

void InstallUiRoom(Engine& engine);

}  // namespace platform
