// The GPU copies of meshes and textures, made when first drawn and freed once the mesh or
// texture itself is gone. A texture is uploaded again after its pixels or settings change, in its
// own format where the driver samples it (blocks where it has S3TC, one byte a pixel where it has
// swizzles: not in WebGL2), else decoded to RGBA8. Internal to the GL backend.
#pragma once
#include "platform/render/GlApi.h"
#include "platform/render/GlBackend.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

class Mesh;
class Texture;

class GlResourceCache {
 public:
  struct GpuMesh {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
  };

  explicit GlResourceCache(BlockUploads blocks = BlockUploads::WhereSupported);
  ~GlResourceCache();
  GlResourceCache(const GlResourceCache&) = delete;
  GlResourceCache& operator=(const GlResourceCache&) = delete;

  // The mesh's vertex array: attributes 0-3 from the mesh, 4-7 (a per-instance matrix) left for
  // the caller to point into its instance buffer.
  const GpuMesh& MeshFor(const Mesh& mesh);
  // A 1 x 1 white texture stands in for none.
  GLuint TextureFor(const Texture* texture);
  // Frees the copies whose mesh or texture has been destroyed.
  void Collect();

 private:
  struct MeshEntry {
    std::weak_ptr<const Mesh> owner;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::weak_ptr<const Texture> owner;
    GLuint name = 0;
    uint64_t revision = 0, pixelsRevision = 0;
  };
  // New pixels go up whole; a new filter or wrap only changes the sampling, so pixels released
  // after the upload are not made again for it.
  void Upload(const Texture& texture, TextureEntry& entry) const;
  static void SetSampling(const Texture& texture, TextureEntry& entry);

  std::unordered_map<uint64_t, MeshEntry> meshes_;
  std::unordered_map<uint64_t, TextureEntry> textures_;
  GLuint white_ = 0;
  bool s3tc_ = false;  // the driver samples BC1 and BC3 blocks
};

}  // namespace platform
