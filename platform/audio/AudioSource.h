// A component that plays clips: its own clip (looping or not), and one-shots laid over it that
// keep playing to their end. Volume and mute act on everything it plays at once; a muted source
// keeps playing silently. It is playing while any of its sounds plays. Switching it off stops it.
#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

class FieldReader;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;  // start the clip each time the source is switched on

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // Starts the clip from its beginning (restarting it if it plays); nothing without a clip.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // `pan` places the one-shot from -1 (left) to 1 (right).
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f, float pan = 0.0f);
  bool IsPlaying() const;
  // Seconds into the clip since Play (wrapped when looping); 0 when the clip does not play.
  float PlaybackTime() const;

  void ReadFields(const FieldReader& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  float Loudness(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void ApplyVolume();

  float volume_ = 1.0f;
  bool mute_ = false;
  VoiceId clipVoice_ = 0;
  double clipStartedAt_ = 0;  // real seconds
  std::vector<OneShot> oneShots_;
};

}  // namespace platform
