// Builds small PCM WAV files for audio tests: a tone of a given length, rate, channels and bit depth.
#pragma once
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

// Writes the lowest byte first, the order RIFF fields use: PutLe(out, 0x0102, 2) appends 02 then
// 01. `bytes` may be 4 at most, since a shift by 32 is undefined for a 32-bit value.
inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline std::vector<uint8_t> ToneWav(float seconds, int rate = 8000, int channels = 1, int bits = 16) {
  // The cast drops a part frame, so the header sizes and the sample loop share one whole count:
  // 0.5 s at 8000 gives 4000 frames.
  auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
  uint32_t bytesPerFrame = static_cast<uint32_t>(channels * bits / 8);
  uint32_t dataBytes = frames * bytesPerFrame;
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8 leading bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data header make 36.
  PutLe(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, static_cast<uint32_t>(channels), 2);
  PutLe(out, static_cast<uint32_t>(rate), 4);
  PutLe(out, static_cast<uint32_t>(rate) * bytesPerFrame, 4);
  PutLe(out, bytesPerFrame, 2);
  PutLe(out, static_cast<uint32_t>(bits), 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, dataBytes, 4);
  for (uint32_t f = 0; f < frames; ++f) {
    float v = std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(f) / static_cast<float>(rate)) * 0.5f;
    for (int c = 0; c < channels; ++c) {
      // 8-bit WAV samples are unsigned around 128, so a tone within ±0.5 stays within 65..191;
      // 16-bit samples are signed.
      if (bits == 8)
        out.push_back(static_cast<uint8_t>(128 + static_cast<int>(v * 127)));
      else
        PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(v * 32767)), 2);
    }
  }
  return out;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace audiotest
