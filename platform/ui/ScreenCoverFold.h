// Plain colours laid over the whole screen straight above the 3D scene (the dims under panels, a
// loading screen) need not be drawn as layers: their colour folds into the scene's own shading
// (Renderer::SetOverlay), which saves a whole screen of blended fragments each. An opaque one
// hides everything drawn before it: then neither the 3D scene nor those quads are drawn at all.
#pragma once
#include <cstddef>
#include <span>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer2D.h"

namespace platform {

struct ScreenCoverFold {
  size_t firstDrawn = 0;      // the quads before this one are folded into the overlay or hidden
  Color overlay{0, 0, 0, 0};  // premultiplied: the scene becomes scene * (1 - a) + rgb
};

// Whether the quad is a plain colour over the whole of a screen this many pixels large.
bool CoversScreen(const Quad2D& quad, Vector2 screen);
ScreenCoverFold FoldScreenCovers(std::span<const Quad2D> quads, Vector2 screen);

}  // namespace platform
