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

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::vector<uint8_t>()> decode) {
  if (width <= 0 || height <= 0 || !decode) return nullptr;
  std::shared_ptr<Texture> texture(new Texture());
  texture->width_ = width;
  texture->height_ = height;
  texture->decode_ = std::move(decode);
  texture->id_ = NextId();
  return texture;
}

const std::vector<uint8_t>& Texture::Pixels() const {
  std::call_once(decodeOnce_, [this] {
    if (!decode_) return;
    std::vector<uint8_t> rgba = decode_();
    decode_ = nullptr;
    pixels_ = ValidSize(width_, height_, rgba) ? std::move(rgba)
                                               : std::vector<uint8_t>(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  });
  return pixels_;
}

bool Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (!ValidSize(width, height, rgba)) return false;
  Pixels();  // a pending decode must not land on top of the new pixels later
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++revision_;
  return true;
}

}  // namespace platform
