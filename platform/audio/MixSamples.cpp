// Converting clips to the mix format.
#include "platform/audio/MixSamples.h"

#include <SDL.h>

#include <cstring>

#include "platform/audio/MixFormat.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Brings a clip's 16-bit samples to the mix's rate and channel count with SDL's converter.
// MixSamplesFor passes Converted to the clip's DeviceData as the maker of the samples; a refusal
// by SDL is logged and becomes nullptr.
std::shared_ptr<DeviceSamples> Failed(const AudioClip& clip) {
  Log::Error("audio: clip '" + clip.Name() + "' cannot be converted for the mix: " + SDL_GetError());
  return nullptr;
}

std::shared_ptr<DeviceSamples> Converted(const AudioClip& clip) {
  // A clip without samples gives an empty buffer, which is not a failure: callers treat only
  // nullptr as one.
  if (clip.Samples().empty()) return std::make_shared<DeviceSamples>();
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.Frequency(), AUDIO_S16SYS,
                        kMixChannels, kMixFrequency) < 0)
    return Failed(clip);
  size_t length = clip.Samples().size() * sizeof(int16_t);
  // SDL converts in place, so the buffer needs room for len_mult times the input, not just for the
  // result.
  auto samples = std::make_shared<DeviceSamples>((length * static_cast<size_t>(cvt.len_mult) + 1) / sizeof(int16_t));
  std::memcpy(samples->data(), clip.Samples().data(), length);
  cvt.buf = reinterpret_cast<Uint8*>(samples->data());
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return Failed(clip);
  // The conversion sets len_cvt; when none was needed, the input's length stands.
  samples->resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(int16_t));
  samples->shrink_to_fit();
  return samples;
}

}  // namespace

std::shared_ptr<const DeviceSamples> MixSamplesFor(const AudioClip& clip) {
  return std::static_pointer_cast<const DeviceSamples>(clip.DeviceData([&] { return Converted(clip); }));
}

}  // namespace platform
