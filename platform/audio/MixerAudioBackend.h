// The backend over SDL_mixer: each voice is a mixer channel playing the clip's samples converted
// once to the device's format. Channels are added when all are busy.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

class MixerAudioBackend : public AudioBackend {
 public:
  // Empty when no audio device opens; `why` then says what failed.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& why);
  ~MixerAudioBackend() override;

  VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;

 private:
  MixerAudioBackend(bool ownsSubsystem, int frequency, uint16_t format, int channels);
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  // The channel the voice still holds, or -1.
  int ChannelOf(VoiceId voice) const;

  bool ownsSubsystem_;
  int frequency_;
  uint16_t format_;
  int channels_;
  // Per mixer channel: the voice it plays last, and that voice's clip, kept alive while the
  // channel may still read its samples (a clip dropped by every caller would halt its channel).
  std::vector<VoiceId> channelVoice_;
  std::vector<std::shared_ptr<AudioClip>> channelClip_;
  VoiceId next_ = 1;
};

}  // namespace platform
