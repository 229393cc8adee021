// The framework's owner of music, sound effects and vibration, and of the three player settings
// that switch them off (kept in the preference store).
#pragma once
#include <string>

#include "framework/core/BehaviourSingleton.h"

namespace qlFW {

class SoundVibrationManager : public BehaviourSingleton<SoundVibrationManager> {
 public:
  const std::string Sound_Mute_Settings_Key = "Sound_Mute_Settings_Key";
  const std::string Music_Mute_Settings_Key = "Music_Mute_Settings_Key";
  const std::string Vibration_Mute_Settings_Key = "Vibration_Mute_Settings_Key";

  bool MusicMute() const { return musicMute_; }
  bool SoundMute() const { return soundMute_; }
  bool VibrationMute() const { return vibrationMute_; }

  // Reads the three settings (a missing key is 0: not muted).
  void Init();
  void Init(bool muteMusic, bool muteSound, bool muteVibration);

  void MuteSound(bool isMute);
  void MuteMusic(bool isMute);
  void MuteSoundAndMusic(bool isMute);
  void MuteVibration(bool isMute);

 private:
  bool musicMute_ = false;
  bool soundMute_ = false;
  bool vibrationMute_ = false;
};

}  // namespace qlFW
