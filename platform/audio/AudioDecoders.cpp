// Ogg Vorbis decoding, and what every decoder shares (WAV is in WavDecoder.cpp).
#include "platform/audio/AudioDecoders.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/core/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {

// Drops the last extension alone: "Audio/step.01.wav" becomes "step.01".
std::string ClipName(const std::string& filePath) { return std::filesystem::path(filePath).stem().string(); }

std::shared_ptr<AudioClip> DamagedClip(const std::string& filePath, const std::string& what) {
  Log::Error("audio file '" + filePath + "' cannot be decoded: " + what);
  return nullptr;
}

namespace {

// The format as the stream's first page gives it: an Ogg page ("OggS", 27 bytes and a segment
// table) that starts with the Vorbis identification header (type 1, "vorbis", a version of 4
// bytes, then the channel count and the rate, little-endian).
std::optional<std::pair<int, int>> VorbisFormat(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 27 || std::memcmp(bytes.data(), "OggS", 4) != 0) return std::nullopt;
  size_t packet = 27 + static_cast<size_t>(bytes[26]);
  if (bytes.size() < packet + 16 || bytes[packet] != 1 || std::memcmp(&bytes[packet + 1], "vorbis", 6) != 0)
    return std::nullopt;
  const uint8_t* rate = &bytes[packet + 12];
  return std::pair{static_cast<int>(bytes[packet + 11]),
                   static_cast<int>(rate[0] | rate[1] << 8 | rate[2] << 16 | static_cast<uint32_t>(rate[3]) << 24)};
}

}  // namespace

// The format is read at once (a file that is no Ogg Vorbis stream gives no clip); the samples are
// decoded on a worker, since the game's loops take a good part of a start-up's time to decode.
std::shared_ptr<AudioClip> DecodeOgg(const std::vector<uint8_t>& bytes, const std::string& filePath) {
  std::optional<std::pair<int, int>> format = VorbisFormat(bytes);
  if (!format) return DamagedClip(filePath, "not an Ogg Vorbis stream");
  const int channels = format->first, rate = format->second;
  if (channels <= 0 || channels > kMaxClipChannels || rate <= 0)
    return DamagedClip(filePath, "unsupported channel layout");
  auto data = std::make_shared<const std::vector<uint8_t>>(bytes);
  return AudioClip::Decoding(ClipName(filePath), channels, rate, [data, filePath, channels, rate] {
    int decodedChannels = 0, decodedRate = 0;
    short* output = nullptr;
    int frames =
        stb_vorbis_decode_memory(data->data(), static_cast<int>(data->size()), &decodedChannels, &decodedRate, &output);
    std::unique_ptr<short, decltype(&free)> owned(output, &free);
    if (frames < 0 || !output || decodedChannels != channels || decodedRate != rate) {
      DamagedClip(filePath, "the stream breaks off");
      return std::vector<int16_t>();
    }
    return std::vector<int16_t>(output, output + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  });
}

}  // namespace platform
