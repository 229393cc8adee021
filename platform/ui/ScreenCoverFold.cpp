// Folding the screen covers at the bottom of a frame's 2D list into one overlay colour.
#include "platform/ui/ScreenCoverFold.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kEdgeSlack = 0.5f;  // pixels: a cover laid out to the screen's edges may round

bool Same(float a, float b) { return std::fabs(a - b) < 0.01f; }

// A cover of colour c and alpha a laid over what the overlay already makes.
Color Over(Color overlay, Color c) {
  return {c.r * c.a + overlay.r * (1 - c.a), c.g * c.a + overlay.g * (1 - c.a), c.b * c.a + overlay.b * (1 - c.a),
          1 - (1 - overlay.a) * (1 - c.a)};
}

}  // namespace

bool CoversScreen(const Quad2D& q, Vector2 screen) {
  if (q.texture || q.clip) return false;
  const auto& c = q.corners;  // bottom-left, top-left, top-right, bottom-right
  bool upright = Same(c[0].x, c[1].x) && Same(c[1].y, c[2].y) && Same(c[2].x, c[3].x) && Same(c[3].y, c[0].y);
  return upright && c[0].x <= kEdgeSlack && c[0].y <= kEdgeSlack && c[2].x >= screen.x - kEdgeSlack &&
         c[2].y >= screen.y - kEdgeSlack;
}

ScreenCoverFold FoldScreenCovers(std::span<const Quad2D> quads, Vector2 screen) {
  ScreenCoverFold fold;
  for (size_t i = 0; i < quads.size(); ++i)
    if (quads[i].color.a >= 1 && CoversScreen(quads[i], screen)) fold.firstDrawn = i;
  for (; fold.firstDrawn < quads.size() && CoversScreen(quads[fold.firstDrawn], screen); ++fold.firstDrawn)
    fold.overlay = Over(fold.overlay, quads[fold.firstDrawn].color);
  return fold;
}

}  // namespace platform
