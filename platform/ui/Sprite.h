// A picture for the UI: an area of a texture in pixels (x, y from the texture's bottom-left), with
// the texture's size kept for texture coordinates. Its native size in design units is its size
// in pixels. A sprite may carry a border, the widths of its edges in pixels, for images that keep
// the corners at their size and stretch only the middle (sliced images).
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

class Texture;

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<Texture> texture, Vector2 textureSize, Rect area, SpriteBorder border = {})
      : name_(std::move(name)), texture_(std::move(texture)), textureSize_(textureSize), area_(area), border_(border) {}

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  Vector2 TextureSize() const { return textureSize_; }
  Rect Area() const { return area_; }
  Vector2 NativeSize() const { return area_.Size(); }
  // Left, bottom, right and top edge widths in pixels; all zero for a sprite without a border.
  SpriteBorder Border() const { return border_; }
  // Texture coordinates of the corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> Uvs() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Vector2 textureSize_;
  Rect area_;
  SpriteBorder border_;
};

}  // namespace platform
