// A picture for the UI: an area of a texture in pixels (x, y from the texture's bottom-left), with
// the texture's size kept for texture coordinates. Its native size in design units is its size
// in pixels.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

class Texture;

class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<Texture> texture, Vector2 textureSize, Rect area)
      : name_(std::move(name)), texture_(std::move(texture)), textureSize_(textureSize), area_(area) {}

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  Vector2 TextureSize() const { return textureSize_; }
  Rect Area() const { return area_; }
  Vector2 NativeSize() const { return area_.Size(); }
  // Texture coordinates of the corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> Uvs() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Vector2 textureSize_;
  Rect area_;
};

}  // namespace platform
