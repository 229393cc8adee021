// The backend without a window: takes every pass and quad, draws nothing, counts what it got.
#pragma once
#include "platform/render/RenderBackend.h"

namespace platform {

class NullBackend : public RenderBackend {
 public:
  void BeginFrame(int screenWidth, int screenHeight) override;
  void DrawPass(const CameraPass& pass) override;
  void DrawQuads(std::span<const Quad2D> quads) override;
  std::optional<FrameImage> ReadFrame() override { return std::nullopt; }
};

}  // namespace platform
