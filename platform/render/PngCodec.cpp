// stb_image turns the rows over as it decodes, so row 0 is the bottom row.
#include "platform/render/PngCodec.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// stb_image sizes its data buffer from what a chunk claims before reading it, so a damaged length
// asks for gigabytes. No picture we take (8192 pixels a side, 16-bit RGBA) needs a larger block.
constexpr size_t kMaxPictureBlock = size_t{1} << 30;

void* PictureAlloc(size_t size) { return size > kMaxPictureBlock ? nullptr : std::malloc(size); }
void* PictureRealloc(void* block, size_t size) { return size > kMaxPictureBlock ? nullptr : std::realloc(block, size); }

}  // namespace

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
// A damaged header may claim any size, and the picture is made transparent at that size: the
// claim is refused beyond this (our largest picture is 2048 wide).
#define STBI_MAX_DIMENSIONS 8192
#define STBI_MALLOC(size) PictureAlloc(size)
#define STBI_REALLOC(block, size) PictureRealloc(block, size)
#define STBI_FREE(block) std::free(block)
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#ifdef __clang__
// stb_image copies an empty first data chunk into a buffer not yet made (a null pointer and no
// bytes): harmless, but the sanitizers' nonnull check would stop the fuzzer on every such file.
#pragma clang attribute push(__attribute__((no_sanitize("nonnull-attribute"))), apply_to = function)
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#ifdef __clang__
#pragma clang attribute pop
#endif
#pragma GCC diagnostic pop

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace platform::PngCodec {
namespace {

// The pixels, bottom row first; empty (after logging) when the bytes are no image.
std::vector<uint8_t> DecodePixels(const std::vector<uint8_t>& bytes, const std::string& path, int& width, int& height) {
  int channels = 0;
  // This stb_image setting belongs to the calling thread, so it is made again at each decode, on
  // whichever thread runs it.
  stbi_set_flip_vertically_on_load_thread(1);
  // The final 4 asks for RGBA whatever channels the file holds, so the buffer is width * height *
  // 4 bytes.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) {
    Log::Error("Image '" + path + "': " + stbi_failure_reason());
    return {};
  }
  std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  return rgba;
}

// Row y lands at height - 1 - y: with height 3, row 0 goes to 2, row 1 stays and row 2 goes to 0.
std::vector<uint8_t> FlipRows(const uint8_t* pixels, int width, int height) {
  size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> flipped(row * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(flipped.data() + row * static_cast<size_t>(height - 1 - y), pixels + row * static_cast<size_t>(y), row);
  return flipped;
}

}  // namespace

std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes, const std::string& path) {
  int width = 0, height = 0, channels = 0;
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    Log::Error("Image '" + path + "': empty or too large");
    return nullptr;
  }
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
    Log::Error("Image '" + path + "': " + stbi_failure_reason());
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Texture::Deferred(width, height, [bytes, path] {
    int w = 0, h = 0;
    return DecodePixels(bytes, path, w, h);
  });
  if (texture && !Texture::DeferFilePixels()) texture->DecodeAhead();
  if (texture) texture->SetName(std::filesystem::path(path).stem().string());
  return texture;
}

bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::Error("Screenshot '" + path + "': no pixels to write");
    return false;
  }
  // PNG rows run from the top down, while rgba starts at the bottom row.
  std::vector<uint8_t> topDown = FlipRows(rgba.data(), width, height);
  if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), width * 4)) {
    Log::Error("Screenshot '" + path + "': cannot write the file");
    return false;
  }
  return true;
}

}  // namespace platform::PngCodec
