// Decoders of sound files into clips: WAV through SDL2's reader (any of its sample formats,
// converted to 16-bit), Ogg Vorbis through stb_vorbis. Both run on worker threads and need no
// audio device. A damaged file logs what is wrong and gives no clip.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, const std::string& filePath);
std::shared_ptr<AudioClip> DecodeOgg(const std::vector<uint8_t>& bytes, const std::string& filePath);

}  // namespace platform
