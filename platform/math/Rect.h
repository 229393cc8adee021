// Axis-aligned rectangle: x, y is the lower-left corner (y up), then width and height.
#pragma once
#include "platform/math/Vector2.h"

namespace platform {

// A rectangle kept as corner and size, from which the far edges and centre are worked out on each
// call, so changing x or y moves the whole rectangle.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // All four edges count as inside: {0, 0, 2, 1} contains (2, 1). Neighbours sharing an edge both
  // contain its points, and a negative width or height contains none.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
