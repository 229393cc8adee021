// Counting without drawing.
#include "platform/render/NullBackend.h"

namespace platform {

void NullBackend::BeginFrame(int, int) { ++stats_.frames; }

void NullBackend::DrawPass(const CameraPass& pass) {
  ++stats_.passes;
  stats_.meshDraws += pass.opaque.size() + pass.transparent.size();
  // Billboards are counted one by one rather than by batch, so two batches of 10 and 5 squares add
  // 15 to the total.
  for (const BillboardBatch& batch : pass.billboards) stats_.billboards += batch.billboards.size();
}

void NullBackend::DrawQuads(std::span<const Quad2D> quads) { stats_.quads += quads.size(); }

}  // namespace platform
