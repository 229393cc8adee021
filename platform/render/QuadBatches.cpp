// Runs of one state, layered by what they overlap, then gathered by state within each layer.
#include "platform/render/QuadBatches.h"

#include <algorithm>

namespace platform {
namespace {

struct Box {
  float x0, y0, x1, y1;
};

// Edges that touch count as overlapping: a shared edge's pixels are not worth the doubt.
bool Overlap(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

Box Bounds(const Quad2D& q) {
  Box b{q.corners[0].x, q.corners[0].y, q.corners[0].x, q.corners[0].y};
  for (const Vector2& c : q.corners) {
    b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y);
    b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
  }
  if (q.clip) {
    b.x0 = std::max(b.x0, q.clip->XMin()), b.y0 = std::max(b.y0, q.clip->YMin());
    b.x1 = std::min(b.x1, q.clip->XMax()), b.y1 = std::min(b.y1, q.clip->YMax());
  }
  return b;
}

Box Union(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

struct Run {
  uint32_t first = 0, end = 0;
  Box box{};
  size_t state = 0;  // the state's rank by first appearance
  size_t layer = 0;
};

}  // namespace

QuadBatches BatchQuads(std::span<const Quad2D> quads, bool byLabel) {
  auto sameState = [byLabel](const Quad2D& a, const Quad2D& b) {
    return a.texture == b.texture && a.clip == b.clip && (!byLabel || a.label == b.label);
  };
  std::vector<uint32_t> stateFirsts;  // the first quad of each state met
  std::vector<Run> runs;
  for (uint32_t i = 0; i < quads.size(); ++i) {
    if (!runs.empty() && sameState(quads[runs.back().first], quads[i])) {
      runs.back().end = i + 1;
      runs.back().box = Union(runs.back().box, Bounds(quads[i]));
      continue;
    }
    Run run{i, i + 1, Bounds(quads[i])};
    run.state = static_cast<size_t>(std::find_if(stateFirsts.begin(), stateFirsts.end(),
                                                 [&](uint32_t s) { return sameState(quads[s], quads[i]); }) -
                                    stateFirsts.begin());
    if (run.state == stateFirsts.size()) stateFirsts.push_back(i);
    runs.push_back(run);
  }
  // A run's layer is above every earlier run it overlaps in another state, and not below one it
  // overlaps in its own: within a layer, runs of different states never overlap.
  for (size_t r = 0; r < runs.size(); ++r)
    for (size_t p = 0; p < r; ++p)
      if (Overlap(runs[p].box, runs[r].box))
        runs[r].layer = std::max(runs[r].layer, runs[p].layer + (runs[p].state != runs[r].state ? 1 : 0));
  std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.state < b.state;
  });
  QuadBatches out;
  out.order.reserve(quads.size());
  for (size_t r = 0; r < runs.size(); ++r) {
    bool joins = r > 0 && runs[r - 1].state == runs[r].state;
    if (!joins) out.batches.push_back({out.order.size(), 0});
    for (uint32_t i = runs[r].first; i < runs[r].end; ++i) out.order.push_back(i);
    out.batches.back().count += runs[r].end - runs[r].first;
  }
  return out;
}

}  // namespace platform
