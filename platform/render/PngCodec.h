// PNG files to textures and pixels to PNG files (stb_image and stb_image_write, compiled privately
// in PngCodec.cpp). Pixels are RGBA8 with the bottom row first, as textures and frames keep them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture;

namespace PngCodec {
// Empty, after logging what is wrong with the file at `path`, when the bytes are no image. Decode
// reads the image's size now and makes its pixels on a worker (Texture::DecodeAhead), so a load
// does not wait for them, unless file pixels are deferred (Texture::SetDeferFilePixels); a picture
// damaged past its header turns transparent, the fault logged.
std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes, const std::string& path);
// Answers false, after logging, when the file cannot be written.
bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
}  // namespace PngCodec

}  // namespace platform
