// Scenes from files: "Scenes/NAME.json" in the data folder, parsed on a worker while the scene
// manager reports progress, then built on the main thread when the scene is activated.
#pragma once
#include <optional>
#include <string>

#include "platform/core/SceneManager.h"

namespace platform {

// Empty when the data folder has no such scene file. A damaged file fails the load (logged).
std::optional<ScenePreparation> PrepareSceneFile(const std::string& name);

}  // namespace platform
