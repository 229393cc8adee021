// The 2D quads in as few draw calls as the picture allows. Quads are drawn in submission order,
// and a run of one state (texture, clip and, while profiling, panel) is one draw; panels interleave
// their atlas images, glyphs and plain colours, so in that order the state changes often. A run may
// move earlier, next to an earlier run of its state, past every run it does not overlap on the
// screen: what overlaps keeps its order, so every pixel is blended as before.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Renderer2D.h"

namespace platform {

struct QuadBatches {
  std::vector<uint32_t> order;  // indices into the quads, in the order to draw them
  struct Batch {
    size_t first = 0, count = 0;  // a range of `order`, all of one state
  };
  std::vector<Batch> batches;
};

// `byLabel` keeps quads of different labels in different batches (a draw profile names panels).
QuadBatches BatchQuads(std::span<const Quad2D> quads, bool byLabel);

}  // namespace platform
