// Textures in memory; the GL backend keeps the uploaded copies.
#include "platform/render/Texture.h"

#include <atomic>

namespace platform {
namespace {
// The sign checks come first, so ByteSize is only asked about positive dimensions. The count must
// match exactly: a 2 x 2 Rgba8 picture needs 16 bytes, and 15 or 17 are refused.
bool ValidSize(PixelFormat format, int width, int height, const std::vector<uint8_t>& pixels) {
  return width > 0 && height > 0 && pixels.size() == ByteSize(format, width, height);
}
std::atomic<bool> deferFilePixels{false};
// Counting starts at 1, so a made texture does not carry the 0 that id_ defaults to.
uint64_t NextId() {
  static std::atomic<uint64_t> next{1};  // decoders make textures on worker threads
  return next++;
}
}  // namespace

void Texture::SetDeferFilePixels(bool defer) { deferFilePixels = defer; }
bool Texture::DeferFilePixels() { return deferFilePixels; }

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  return FromData(PixelFormat::Rgba8, width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromData(PixelFormat format, int width, int height, std::vector<uint8_t> pixels) {
  if (!ValidSize(format, width, height, pixels)) return nullptr;
  // The private constructor rules out std::make_shared here. havePixels_ keeps its default of true
  // and decode_ stays empty, so Pixels() answers at once and ReleasePixels() does nothing.
  std::shared_ptr<Texture> texture(new Texture());
  texture->width_ = width;
  texture->height_ = height;
  texture->format_ = format;
  texture->pixels_ = std::move(pixels);
  texture->id_ = NextId();
  return texture;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::vector<uint8_t>()> decode,
                                           PixelFormat format) {
  if (width <= 0 || height <= 0 || !decode) return nullptr;
  std::shared_ptr<Texture> texture(new Texture());
  texture->width_ = width;
  texture->height_ = height;
  texture->format_ = format;
  texture->decode_ = std::move(decode);
  texture->havePixels_ = false;
  texture->id_ = NextId();
  return texture;
}

std::vector<uint8_t> Texture::Checked(std::vector<uint8_t> pixels) const {
  if (ValidSize(format_, width_, height_, pixels)) return pixels;
  // All-zero bytes are transparent in every format but the opaque blocks, which turn black.
  return std::vector<uint8_t>(ByteSize(format_, width_, height_), 0);
}

const std::vector<uint8_t>& Texture::Pixels() const {
  std::lock_guard lock(mutex_);
  if (ahead_.Valid()) {
    // The wait happens with mutex_ held; the task's lambda works on its own captures and does not
    // take this lock itself.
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
  // The task gets a copy of decode_ and shares ownership of the buffer, so it touches no member of
  // this texture; Pixels() collects the result.
  ahead_ = Task::Run([decode = decode_, out = aheadPixels_] { *out = decode(); });
}

void Texture::ReleasePixels() const {
  std::lock_guard lock(mutex_);
  if (!decode_ || !havePixels_) return;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<uint8_t>().swap(pixels_);
  havePixels_ = false;
}

bool Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (!ValidSize(PixelFormat::Rgba8, width, height, rgba)) return false;
  Pixels();  // a decode under way must not land on top of the new pixels later
  // Locked only now because Pixels() takes the same non-recursive mutex. That call also left
  // havePixels_ true, which the new pixels rely on.
  std::lock_guard lock(mutex_);
  width_ = width;
  height_ = height;
  format_ = PixelFormat::Rgba8;
  pixels_ = std::move(rgba);
  decode_ = nullptr;
  ++revision_;
  ++pixelsRevision_;
  return true;
}

void Texture::SourceChanged(int width, int height) {
  if (!decode_ || width <= 0 || height <= 0) return;
  Pixels();  // nor may one under way land after the change
  std::lock_guard lock(mutex_);
  // Checked() measures the next decode against this size: a source grown from 2 x 2 to 4 x 4 in
  // Rgba8 must then answer 64 bytes, not 16.
  width_ = width;
  height_ = height;
  std::vector<uint8_t>().swap(pixels_);
  havePixels_ = false;
  ++revision_;
  ++pixelsRevision_;
}

}  // namespace platform
