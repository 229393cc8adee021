// libFuzzer target for the PNG reader: any bytes give a texture with all its pixels, or nothing
// with the fault logged.
#include "platform/render/PngCodec.h"
#include "platform/render/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  // Pixels are made on first use, here on the fuzzer's thread, rather than on a worker.
  platform::Texture::SetDeferFilePixels(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<platform::Texture> texture =
      platform::PngCodec::Decode(std::vector<uint8_t>(data, data + size), "fuzz.png");
  if (!texture) return 0;
  const std::vector<uint8_t>& pixels = texture->Pixels();
  if (pixels.size() != static_cast<size_t>(texture->Width()) * texture->Height() * 4) __builtin_trap();
  return 0;
}
