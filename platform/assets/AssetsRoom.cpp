// The assets room's wiring into a new engine.
#include "platform/assets/AssetsRoom.h"

#include "platform/assets/BytesAsset.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/SceneFiles.h"
#include "platform/assets/Template.h"
#include "platform/core/Engine.h"

namespace platform {

// Registers one decoder per file extension in the store's static table and gives this engine's
// scenes their source of scene files, so the decoders are not tied to the engine passed in while
// the scene source is.
void InstallAssetsRoom(Engine& engine) {
  ResourceStore::RegisterDecoder<Template>(".json", &Template::Parse);
  ResourceStore::RegisterDecoder<BytesAsset>(".bytes", [](const ResourceStore::Bytes& bytes, const std::string&) {
    return std::make_shared<BytesAsset>(BytesAsset{bytes});
  });
  engine.Scenes().SetSceneSource(&PrepareSceneFile);
}

}  // namespace platform
