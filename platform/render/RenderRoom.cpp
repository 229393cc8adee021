// The render room's wiring into a new engine.
#include "platform/render/RenderRoom.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ResourceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureFiles.h"
#include "platform/render/Renderer.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Texture.h"

namespace platform {

void InstallRenderRoom(Engine& engine) {
  // Made now rather than on first use, so their stages run from the very first frame.
  engine.Service<Renderer>();
  engine.Service<Renderer2D>();
  for (const char* extension : PictureFiles::kExtensions)
    ResourceStore::RegisterDecoder<Texture>(extension, &PictureFiles::Decode);
  ResourceStore::RegisterDecoder<Mesh>(".mesh", &Mesh::FromFile);
  ResourceStore::RegisterDecoder<Material>(".mat", &Material::FromFile);
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<MeshFilter>("MeshFilter");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<Light>("Light");
}

}  // namespace platform
