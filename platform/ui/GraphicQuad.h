// One textured quad of a UI element in the element's own rectangle space, before the canvas
// turns it into screen pixels. Corners and texture coordinates run bottom-left, top-left,
// top-right, bottom-right; no texture means a plain colour.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

class Texture;

struct GraphicQuad {
  std::array<Vector2, 4> corners;
  std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
  std::shared_ptr<Texture> texture;
  Color color = Color::White();
};

// What an element needs to know to make its quads: how many screen pixels one of its own units
// covers (text picks its glyph raster size from it).
struct GraphicContext {
  float pixelsPerUnit = 1;
};

using GraphicQuads = std::vector<GraphicQuad>;

}  // namespace platform
