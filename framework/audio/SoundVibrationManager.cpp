// Settings of the sound and vibration manager.
#include "framework/audio/SoundVibrationManager.h"

#include "platform/storage/Prefs.h"

namespace qlFW {
namespace {
bool ReadMuted(const std::string& key) { return platform::Prefs::GetInt(key, 0) > 0; }
void SaveMuted(const std::string& key, bool muted) { platform::Prefs::SetInt(key, muted ? 1 : 0); }
}  // namespace

void SoundVibrationManager::Init() {
  Init(ReadMuted(Music_Mute_Settings_Key), ReadMuted(Sound_Mute_Settings_Key), ReadMuted(Vibration_Mute_Settings_Key));
}

void SoundVibrationManager::Init(bool muteMusic, bool muteSound, bool muteVibration) {
  vibrationMute_ = muteVibration;
  SaveMuted(Vibration_Mute_Settings_Key, muteVibration);
  MuteSound(muteSound);
  MuteMusic(muteMusic);
}

void SoundVibrationManager::MuteSound(bool isMute) {
  soundMute_ = isMute;
  SaveMuted(Sound_Mute_Settings_Key, isMute);
}

void SoundVibrationManager::MuteMusic(bool isMute) {
  musicMute_ = isMute;
  SaveMuted(Music_Mute_Settings_Key, isMute);
}

void SoundVibrationManager::MuteSoundAndMusic(bool isMute) {
  MuteMusic(isMute);
  MuteSound(isMute);
}

void SoundVibrationManager::MuteVibration(bool isMute) {
  vibrationMute_ = isMute;
  SaveMuted(Vibration_Mute_Settings_Key, isMute);
}

}  // namespace qlFW
