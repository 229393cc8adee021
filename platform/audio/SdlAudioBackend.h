// The backend over an SDL audio device in the mix format: the device's callback runs the voice
// mixer on SDL's audio thread and hands a copy of each buffer to the sink, when there is one.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixSink.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

class SdlAudioBackend : public AudioBackend {
 public:
  // Empty when no audio device opens; `why` then says what failed.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& why, std::shared_ptr<MixSink> sink = nullptr);
  ~SdlAudioBackend() override;

  VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pan) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  // Hands each mixed buffer to `sink` from the next one on (nullptr: to nobody).
  void SetSink(std::shared_ptr<MixSink> sink);

 private:
  SdlAudioBackend(bool ownsSubsystem, const SDL_AudioSpec& format, std::shared_ptr<MixSink> sink);
  static void Fill(void* self, Uint8* stream, int bytes);

  bool ownsSubsystem_;
  SDL_AudioSpec format_;  // what the device plays, the mixer writes and clips are converted to
  SDL_AudioDeviceID device_ = 0;
  VoiceMixer mixer_;               // under the device's lock
  std::shared_ptr<MixSink> sink_;  // under the device's lock; written to on the audio thread only
  VoiceId next_ = 1;
};

}  // namespace platform
