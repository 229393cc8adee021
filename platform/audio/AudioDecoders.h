// Decoders of sound files into clips: WAV (on the desktop through SDL2's reader, any of its
// sample formats converted to 16-bit; in the web build integer PCM), Ogg Vorbis through stb_vorbis. Both run on worker
// threads and need no audio device. A damaged file logs what is wrong and gives no clip.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

constexpr int kMaxClipChannels = 8;

std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, const std::string& filePath);
std::shared_ptr<AudioClip> DecodeOgg(const std::vector<uint8_t>& bytes, const std::string& filePath);

// For the decoders: a clip's name (the file's stem), and the logged refusal of a damaged file.
std::string ClipName(const std::string& filePath);
std::shared_ptr<AudioClip> DamagedClip(const std::string& filePath, const std::string& what);

}  // namespace platform
