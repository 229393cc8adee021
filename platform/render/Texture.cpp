// Textures in memory; the GL backend keeps the uploaded copies.
#include "platform/render/Texture.h"

#include <atomic>

namespace platform {
namespace {
bool ValidSize(int width, int height, const std::vector<uint8_t>& rgba) {
  return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}
uint64_t NextId() {
  static std::atomic<uint64_t> next{1};  // decoders make textures on worker threads
  return next++;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (!ValidSize(width, height, rgba)) return nullptr;
  std::shared_ptr<Texture> texture(new Texture());
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  texture->id_ = NextId();
  return texture;
}

bool Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (!ValidSize(width, height, rgba)) return false;
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++revision_;
  return true;
}

}  // namespace platform
