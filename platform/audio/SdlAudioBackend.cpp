// SDL audio device voices.
#include "platform/audio/SdlAudioBackend.h"

#include "platform/audio/MixFormat.h"
#include "platform/audio/MixSamples.h"

namespace platform {
namespace {

// Holds the device's lock for a scope: the callback never sees a voice half changed.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  // A copy would unlock the device a second time.
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& why, std::shared_ptr<MixSink> sink) {
  bool ownsSubsystem = false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
      return nullptr;
    }
    // Remembered so that the destructor shuts the subsystem down only when this call started it.
    ownsSubsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = kMixFrequency;
  want.format = AUDIO_S16SYS;
  want.channels = kMixChannels;
  want.samples = kMixBufferFrames;
  // From here on the destructor cleans up: if the device does not open, returning nullptr also
  // quits a subsystem started above.
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(ownsSubsystem, want, std::move(sink)));
  // No change allowed: SDL converts to whatever the hardware takes, so the mixer's format is fixed.
  backend->format_.callback = &SdlAudioBackend::Fill;
  // The callback keeps this raw address; it stays valid as the unique_ptr is handed on, since the
  // object itself does not move.
  backend->format_.userdata = backend.get();
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &backend->format_, nullptr, 0);
  if (backend->device_ == 0) {
    why = SDL_GetError();
    return nullptr;
  }
  // SDL opens devices paused; the callback is called regularly from here on.
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::SdlAudioBackend(bool ownsSubsystem, const SDL_AudioSpec& format, std::shared_ptr<MixSink> sink)
    : ownsSubsystem_(ownsSubsystem), format_(format), sink_(std::move(sink)) {}

// The device closes before the subsystem quits and before the members are destroyed, so the mixer
// and sink outlast the last callback.
SdlAudioBackend::~SdlAudioBackend() {
  if (device_) SDL_CloseAudioDevice(device_);  // the callback has stopped when this returns
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL holds the device's lock during the callback, so none is taken here. The size comes in bytes:
// 1024 stereo frames are 4096 bytes, or 2048 samples.
void SdlAudioBackend::Fill(void* self, Uint8* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  auto* samples = reinterpret_cast<int16_t*>(stream);
  size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
  backend->mixer_.Mix(samples, count);
  if (backend->sink_) backend->sink_->Write(samples, count);
}

VoiceId SdlAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pan) {
  // Converted before the lock is taken: a long clip converted under it would keep the callback
  // waiting and the sound would break up.
  std::shared_ptr<const DeviceSamples> samples = MixSamplesFor(*clip);
  if (!samples) return 0;
  VoiceId id = next_++;
  DeviceLock lock(device_);
  mixer_.Add(id, std::move(samples), loop, volume, pan);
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

void SdlAudioBackend::SetSink(std::shared_ptr<MixSink> sink) {
  DeviceLock lock(device_);
  // Fill runs under the same lock, so the sink cannot change, or be released by this assignment,
  // in the middle of a Write.
  sink_ = std::move(sink);
}

}  // namespace platform
