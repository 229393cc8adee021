// SDL audio device voices.
#include "platform/audio/SdlAudioBackend.h"

#include <cstring>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Plays clips through one SDL output device. Start gets the clip's samples in the device's format
// from SamplesFor and hands them to the mixer under a new id; SDL's audio thread then pulls sound
// through Fill, which has the mixer write the buffer. Both threads use the mixer, so the voice
// calls take DeviceLock around it, while Fill runs with that lock already held by SDL.
constexpr int kFrequency = 48000;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// Holds the device's lock for a scope: the callback never sees a voice half changed.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& why) {
  bool ownsSubsystem = false;
  // Audio may already be running for other code, so the destructor shuts the subsystem down only
  // if it was started here.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
      return nullptr;
    }
    ownsSubsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_S16SYS;
  want.channels = kOutputChannels;
  want.samples = kBufferFrames;
  // From here on the destructor cleans up after a failed open: device_ is still 0 then, so no
  // device is closed, but a subsystem started above is quit.
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(ownsSubsystem, want));
  // No change allowed: SDL converts to whatever the hardware takes, so the mixer's format is fixed.
  backend->format_.callback = &SdlAudioBackend::Fill;
  backend->format_.userdata = backend.get();
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &backend->format_, nullptr, 0);
  if (backend->device_ == 0) {
    why = SDL_GetError();
    return nullptr;
  }
  // SDL opens a device paused, so the callback first runs from here, with the object complete.
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::SdlAudioBackend(bool ownsSubsystem, const SDL_AudioSpec& format)
    : ownsSubsystem_(ownsSubsystem), format_(format) {}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_) SDL_CloseAudioDevice(device_);  // the callback has stopped when this returns
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* self, Uint8* stream, int bytes) {
  // SDL counts bytes and the mixer counts samples: 1024 stereo frames are 4096 bytes, so 2048
  // samples.
  static_cast<SdlAudioBackend*>(self)->mixer_.Mix(reinterpret_cast<int16_t*>(stream),
                                                  static_cast<size_t>(bytes) / sizeof(int16_t));
}

// Converted on first play and kept with the clip; a voice holds its samples while it plays.
std::shared_ptr<const DeviceSamples> SdlAudioBackend::SamplesFor(const AudioClip& clip) {
  if (clip.DeviceData()) return std::static_pointer_cast<const DeviceSamples>(clip.DeviceData());
  // An empty clip gives an empty list, not null, so Start still returns an id and the mixer drops
  // the voice on its next run.
  if (clip.Samples().empty()) return std::make_shared<const DeviceSamples>();
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.Frequency(), format_.format,
                        format_.channels, format_.freq) < 0) {
    Log::Error("audio: clip '" + clip.Name() + "' cannot be converted for the device: " + SDL_GetError());
    return nullptr;
  }
  size_t length = clip.Samples().size() * sizeof(int16_t);
  // SDL converts in place and may need len_mult times the room on the way: 1000 bytes with a
  // multiplier of 2 get a buffer of 1000 samples.
  auto samples = std::make_shared<DeviceSamples>((length * static_cast<size_t>(cvt.len_mult) + 1) / sizeof(int16_t));
  std::memcpy(samples->data(), clip.Samples().data(), length);
  cvt.buf = reinterpret_cast<Uint8*>(samples->data());
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("audio: clip '" + clip.Name() + "' cannot be converted for the device: " + SDL_GetError());
    return nullptr;
  }
  // Cuts off the spare room; len_cvt holds the result's size only when a conversion ran.
  samples->resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(int16_t));
  samples->shrink_to_fit();
  clip.SetDeviceData(samples);
  return samples;
}

VoiceId SdlAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  std::shared_ptr<const DeviceSamples> samples = SamplesFor(*clip);
  if (!samples) return 0;
  VoiceId id = next_++;
  // Taken after the conversion, so that slow work does not hold up the audio thread.
  DeviceLock lock(device_);
  mixer_.Add(id, std::move(samples), loop, volume);
  return id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
  DeviceLock lock(device_);
  mixer_.Remove(voice);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) {
  DeviceLock lock(device_);
  return mixer_.Has(voice);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  DeviceLock lock(device_);
  mixer_.SetVolume(voice, volume);
}

}  // namespace platform
