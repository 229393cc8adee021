// The backend without a device: voices make no sound but play for their clip's length in real
// time (for ever when looping), so callers see the same playing and stopping as with a device.
#pragma once
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace platform {

class NullAudioBackend : public AudioBackend {
 public:
  VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pan) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  bool IsPlaying(VoiceId voice) override;
  void SetVolume(VoiceId, float) override {}

 private:
  struct Voice {
    double endsAt;  // real seconds; infinite when looping
  };
  void ForgetFinished(double now);

  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace platform
