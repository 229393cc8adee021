// The OpenGL 3.3 core backend. Needs the window's context current on this thread for its whole
// life. Opaque meshes near to far (neighbours of one mesh and material as one instanced draw),
// blended ones far to near, billboards in one draw per batch, and 2D quads batched while texture
// and clip stay the same.
#pragma once
#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/RenderBackend.h"

namespace platform {

// Whether block-compressed textures go up as blocks where the driver takes them (all but the
// smallest pictures, see GlResourceCache.cpp), or always decoded to RGBA8 (as on a driver without
// them: kept so that path can be tested anywhere).
enum class BlockUploads { WhereSupported, Decoded };

class GlBackend : public RenderBackend {
 public:
  explicit GlBackend(BlockUploads blocks = BlockUploads::WhereSupported);
  ~GlBackend() override;

  // The window's drawable, and where the game's screen lies in it (the rest is letterbox).
  void SetScreenArea(int drawableWidth, int drawableHeight, Rect area);

  void BeginFrame(int screenWidth, int screenHeight) override;
  void DrawPass(const CameraPass& pass) override;
  void DrawQuads(std::span<const Quad2D> quads) override;
  std::optional<FrameImage> ReadFrame() override;
  const FrameProfile& LastProfile() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
