// Sprite texture coordinates.
#include "platform/ui/Sprite.h"

namespace platform {

// Divides the area's edges by the texture size, taking 1 for a size not above zero: pixels 32 to
// 64 of 128 give 0.25 to 0.5.
std::array<Vector2, 4> Sprite::Uvs() const {
  float w = textureSize_.x > 0 ? textureSize_.x : 1;
  float h = textureSize_.y > 0 ? textureSize_.y : 1;
  float u0 = area_.XMin() / w, u1 = area_.XMax() / w;
  float v0 = area_.YMin() / h, v1 = area_.YMax() / h;
  return {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}};
}

}  // namespace platform
