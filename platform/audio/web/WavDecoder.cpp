// WAV decoding without SDL, for the web build: integer PCM of 8 or 16 bits, chunk by chunk, every
// length checked against the file before it is read.
#include "platform/audio/AudioDecoders.h"

#include <cstring>
#include <optional>

namespace platform {
namespace {

// Decodes a WAV held in memory by walking its chunks from byte 12, behind the RIFF and WAVE tags.
// A fmt chunk sets the layout, and the first data chunk is turned into the clip with it, so fmt
// has to come before data. Chunks with other tags are stepped over.
uint32_t Read32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

struct Layout {
  int channels = 0, rate = 0, bits = 0;
};

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, const std::string& filePath) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return DamagedClip(filePath, "not a RIFF WAVE file");
  std::optional<Layout> layout;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint8_t* chunk = bytes.data() + at;
    const size_t length = Read32(chunk + 4);
    // The loop condition keeps at + 8 within the file, so this subtraction cannot wrap, while
    // adding a huge length to the position could.
    if (length > bytes.size() - at - 8) return DamagedClip(filePath, "a chunk runs past the end of the file");
    if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
      if (Read16(chunk + 8) != 1) return DamagedClip(filePath, "unsupported sample format");
      // A rate too large for an int turns negative here and is refused by the rate check at the
      // data chunk.
      layout = Layout{Read16(chunk + 10), static_cast<int>(Read32(chunk + 12)), Read16(chunk + 22)};
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!layout || layout->channels <= 0 || layout->channels > kMaxClipChannels || layout->rate <= 0 ||
          (layout->bits != 8 && layout->bits != 16))
        return DamagedClip(filePath, "unsupported sample format");
      const uint8_t* data = chunk + 8;
      std::vector<int16_t> samples(length / static_cast<size_t>(layout->bits / 8));
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            layout->bits == 8 ? static_cast<int16_t>((data[i] - 128) << 8) : static_cast<int16_t>(Read16(data + 2 * i));
      return std::make_shared<AudioClip>(ClipName(filePath), layout->channels, layout->rate, std::move(samples));
    }
    // Chunks start on even offsets, so a 5-byte chunk moves on by 8 + 5 + 1 = 14.
    at += 8 + length + (length & 1);
  }
  return DamagedClip(filePath, "no sound data");
}

}  // namespace platform
