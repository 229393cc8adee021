// Textures in memory; the GL backend keeps the uploaded copies.
#include "platform/render/Texture.h"

#include <atomic>

namespace platform {
namespace {
// A 2 x 2 image needs exactly 16 bytes. The casts come before the product so that it is not worked
// out in int.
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
  texture->havePixels_ = false;
  texture->id_ = NextId();
  return texture;
}

// A failed decode, which gives an empty buffer, becomes transparent black at the declared size, so
// Pixels() still matches width and height.
std::vector<uint8_t> Texture::Checked(std::vector<uint8_t> rgba) const {
  if (ValidSize(width_, height_, rgba)) return rgba;
  return std::vector<uint8_t>(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

// The lock is held through the wait or decode, so a second caller waits and finds the pixels
// ready. The reference shows later changes by ReleasePixels or SetPixels.
const std::vector<uint8_t>& Texture::Pixels() const {
  std::lock_guard lock(mutex_);
  if (ahead_.Valid()) {
    ahead_.Wait();
    pixels_ = Checked(std::move(*aheadPixels_));
    ahead_ = {};
    aheadPixels_.reset();
    havePixels_ = true;
  }
  if (!havePixels_) {
    pixels_ = Checked(decode_());
    havePixels_ = true;
  }
  return pixels_;
}

void Texture::DecodeAhead() const {
  std::lock_guard lock(mutex_);
  if (havePixels_ || ahead_.Valid()) return;
  aheadPixels_ = std::make_shared<std::vector<uint8_t>>();
  // The task holds a copy of the decoder and a share of the output, not the texture itself, so it
  // writes no member and decode_ stays for decoding again.
  ahead_ = Task::Run([decode = decode_, out = aheadPixels_] { *out = decode(); });
}

void Texture::ReleasePixels() const {
  std::lock_guard lock(mutex_);
  // Only pixels that decode_ can make again are dropped; those given through FromPixels or
  // SetPixels stay.
  if (!decode_ || !havePixels_) return;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<uint8_t>().swap(pixels_);
  havePixels_ = false;
}

bool Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (!ValidSize(width, height, rgba)) return false;
  // This runs before the lock below because Pixels() locks mutex_ itself.
  Pixels();  // a decode under way must not land on top of the new pixels later
  std::lock_guard lock(mutex_);
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  decode_ = nullptr;
  ++revision_;
  ++pixelsRevision_;
  return true;
}

}  // namespace platform
