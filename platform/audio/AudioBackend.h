// What plays sounds: voices started from clips, stopped, asked whether they still play, turned up
// or down. Voice ids are never reused, so a stale id simply reads as stopped.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

using VoiceId = uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // 0 when the voice could not start. `pan` places it from -1 (left) to 1 (right).
  virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pan) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace platform
