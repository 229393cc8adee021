// The draw profile in the web build: WebGL2 has no samples-passed query (only whether any sample
// passed), so each draw's calls and triangles are counted and its fragments stay 0.
#include "platform/render/GlDrawProfiler.h"

namespace platform {

GlDrawProfiler::~GlDrawProfiler() = default;

void GlDrawProfiler::StartFrame(bool on, uint64_t screenPixels, FrameProfile& out) {
  if (recording_) Resolve(out);
  recording_ = on;
  frame_ = FrameProfile{screenPixels, {}};
}

void GlDrawProfiler::Begin(const char* pass, const std::string& label, uint64_t triangles) {
  if (!recording_) return;
  DrawCost& row = frame_.Row(pass, label);
  ++row.drawCalls;
  row.triangles += triangles;
  open_ = true;
}

void GlDrawProfiler::End() { open_ = false; }

void GlDrawProfiler::Resolve(FrameProfile& out) {
  if (recording_) out = frame_;
}

}  // namespace platform
