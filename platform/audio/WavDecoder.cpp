// WAV decoding over SDL's reader and converter.
#include "platform/audio/AudioDecoders.h"

#include <SDL.h>

#include <cstring>

namespace platform {
namespace {

// Any SDL sample format to interleaved 16-bit at the same rate and channel count.
bool ConvertToS16(const SDL_AudioSpec& layout, const Uint8* data, Uint32 length, std::vector<int16_t>& out) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, layout.format, layout.channels, layout.freq, AUDIO_S16SYS, layout.channels, layout.freq) <
      0)
    return false;
  // SDL converts in place and the result can be larger than the input, so the buffer gets len_mult
  // times the input's size.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, length);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
  // len_cvt is the result of SDL_ConvertAudio, so without a conversion the input length counts
  // instead. 1000 bytes of 8-bit sound become 2000 bytes, which makes 1000 samples.
  size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  out.resize(bytes / sizeof(int16_t));
  std::memcpy(out.data(), buffer.data(), out.size() * sizeof(int16_t));
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, const std::string& filePath) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!in) return DamagedClip(filePath, SDL_GetError());
  SDL_AudioSpec layout;
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The 1 has SDL close the reader, on failure too, so no path here closes it.
  if (!SDL_LoadWAV_RW(in, 1, &layout, &data, &length)) return DamagedClip(filePath, SDL_GetError());
  std::vector<int16_t> samples;
  // Channels and rate are checked first, so an unusable layout never reaches the converter. The
  // result is tested only after SDL's buffer is freed, so both outcomes release it.
  bool converted = layout.channels > 0 && layout.channels <= kMaxClipChannels && layout.freq > 0 &&
                   ConvertToS16(layout, data, length, samples);
  SDL_FreeWAV(data);
  if (!converted) return DamagedClip(filePath, "unsupported sample format");
  return std::make_shared<AudioClip>(ClipName(filePath), layout.channels, layout.freq, std::move(samples));
}

}  // namespace platform
