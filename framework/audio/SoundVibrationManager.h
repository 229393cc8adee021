// The framework's owner of music, sound effects and vibration, and of the three player settings
// that switch them off (kept in the preference store: 1 muted, 0 or missing not muted).
// Two audio sources on its own object play music (looping) and sounds; clips come from "Audio/"
// through the resource manager and are kept by path. A clip that fails to load is not kept, so
// the next request tries again.
#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/audio/VibrationsManager.h"
#include "framework/core/BehaviourSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/haptics/HapticImpact.h"

namespace qlFW {

class SoundVibrationManager : public BehaviourSingleton<SoundVibrationManager> {
 public:
  const std::string Sound_Mute_Settings_Key = "Sound_Mute_Settings_Key";
  const std::string Music_Mute_Settings_Key = "Music_Mute_Settings_Key";
  const std::string Vibration_Mute_Settings_Key = "Vibration_Mute_Settings_Key";

  bool MusicMute() const { return musicMute; }
  bool SoundMute() const { return soundMute; }
  bool VibrationMute() const { return vibrationMute; }

  // ---- settings ----------------------------------------------------------------------------
  // Reads the three settings; any value above 0 is muted.
  void Init();
  void Init(bool muteMusic, bool muteSound, bool muteVibration);
  void MuteSound(bool isMute);
  void MuteMusic(bool isMute);
  void MuteSoundAndMusic(bool isMute);
  void MuteVibration(bool isMute);
  // Silences the music source for a while (an ad, say) without touching the setting; false gives
  // the source back the setting's state.
  void TemporaryMusicSwitch(bool isMute);

  // ---- vibration ---------------------------------------------------------------------------
  void Vibrate(platform::HapticImpact hapticTypes);
  void VibrateLight() { Vibrate(platform::HapticImpact::Light); }
  void VibrateMedium() { Vibrate(platform::HapticImpact::Medium); }
  void VibrateHeavy() { Vibrate(platform::HapticImpact::Heavy); }
  void VibrateByPlatform();
  void VibrateContinuous();

  // ---- playback ----------------------------------------------------------------------------
  // Loads these clips now, so that their first play finds them: a clip's decoding, and on a sound
  // card its conversion to the mix format, go on off the main thread meanwhile (a first play waits
  // only for what is left of them).
  void Preload(std::span<const char* const> names);
  // Where the clip of this name is kept (a resource path).
  static std::string ClipPath(const std::string& name) { return "Audio/" + name; }
  void PlayerMusic(const std::string& name, float volume = 1.0f);
  void PlayerLastMusic();
  void StopMusic();
  void PlaySound(const std::string& name, float volume = 1.0f);
  void PlaySound(const std::vector<std::string>& names);
  void TryPlaySound(const std::string& name, float volume = 1.0f);
  // An empty name stops whatever sound plays; otherwise only that sound.
  void StopSound(const std::string& name = "");
  void PlayButtonSound() { Play(audioSound, "UIButton", true); }
  void PlayDiamondSound() { Play(audioSound, "diamond", true); }
  void PlaySoundOneShot(const std::string& name) { Play(audioSound, name, true); }
  // A one-shot at a part of the sound source's volume, placed from -1 (left) to 1 (right): a sound
  // of the scene heard from where it happens (the rival's road, say).
  void PlaySoundOneShot(const std::string& name, float volumeScale, float pan) {
    Play(audioSound, name, true, {volumeScale, pan});
  }

 private:
  struct Placement {
    float volumeScale;
    float pan;
  };
  void Play(const platform::Ref<platform::AudioSource>& source, const std::string& name, bool isOnShot,
            Placement placement = {1, 0});
  static void PlayClip(platform::AudioSource& source, const std::shared_ptr<platform::AudioClip>& clip, bool isOnShot,
                       Placement placement);
  void CreateSources();
  // The clip of this name, loaded on its first use and kept; empty (logged) when it cannot be.
  std::shared_ptr<platform::AudioClip> Clip(const std::string& name);

  bool musicMute = false;
  bool soundMute = false;
  bool vibrationMute = false;
  platform::Ref<platform::AudioSource> audioMusic;
  platform::Ref<platform::AudioSource> audioSound;
  std::map<std::string, std::shared_ptr<platform::AudioClip>> dictAudio;
  std::unique_ptr<VibrationsManager> vibrationsManager;
  std::string lastMusic;
};

}  // namespace qlFW
