// The backend that mixes in the frames' own time rather than a sound card's: each frame the
// engine hands it the frame's time and it mixes exactly that much (at 48 kHz) into its sink. A
// voice started in a frame is heard from that frame's end, and it plays for as many frames as
// its clip lasts. Headless at the fixed step the same run gives the same mix, sample for sample.
#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixSink.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

class GameTimeAudioBackend : public AudioBackend {
 public:
  // `startSeconds` is the clock reading the mix starts at.
  GameTimeAudioBackend(std::shared_ptr<MixSink> sink, double startSeconds);

  VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pan) override;
  void Stop(VoiceId voice) override { mixer_.Remove(voice); }
  bool IsPlaying(VoiceId voice) override { return mixer_.Has(voice); }
  void SetVolume(VoiceId voice, float volume) override { mixer_.SetVolume(voice, volume); }

  // Mixes up to the clock reading `nowSeconds` (a reading behind the last one mixes nothing).
  void MixUntil(double nowSeconds);

 private:
  std::shared_ptr<MixSink> sink_;
  VoiceMixer mixer_;
  DeviceSamples buffer_;
  double startSeconds_;
  long long framesMixed_ = 0;
  VoiceId next_ = 1;
};

}  // namespace platform
