// Reading and writing the mute settings through the sound and vibration manager.
#include "game/ui/SettingToggles.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/SoundNames.h"
#include "platform/core/SceneObject.h"

using qlFW::SoundVibrationManager;

// Keeps a switch, its background and the manager's mute setting in step. Init loads the setting
// through the virtual IsMuted; later flips reach OnToggleChanged, which writes the setting and
// then redraws the background.
void SettingToggleBase::Init() {
  toggle = GetSceneObject().GetComponent<platform::Toggle>();
  imgToggleBackground = Find<platform::Image>("Background");
  toggle->SetIsOnWithoutNotify(IsMuted());
  SetBackground(toggle->IsOn());
  // Added after the stored value is shown, so opening the menu neither writes the setting back nor
  // sets off a vibration.
  toggle->OnValueChanged().Add([this](bool isMute) { OnToggleChanged(isMute); });
}

void SettingToggleBase::SetBackground(bool isOn) { imgToggleBackground->SetEnabled(!isOn); }

// After the change: a sound switch turned to mute is not heard, one turned back on is.
void SettingToggleBase::PlaySwitchSound(bool isOn) {
  SoundVibrationManager::Instance().PlaySoundOneShot(isOn ? SoundNames::SwitchOn : SoundNames::SwitchOff);
}

bool SoundToggle::IsMuted() const { return SoundVibrationManager::Instance().MusicMute(); }

void SoundToggle::OnToggleChanged(bool isMute) {
  SoundVibrationManager::Instance().MuteSoundAndMusic(isMute);
  PlaySwitchSound(isMute);
  SetBackground(isMute);
}

bool VibrationToggle::IsMuted() const { return SoundVibrationManager::Instance().VibrationMute(); }

void VibrationToggle::OnToggleChanged(bool isMute) {
  SoundVibrationManager& manager = SoundVibrationManager::Instance();
  manager.MuteVibration(isMute);
  if (!isMute) manager.Vibrate(platform::HapticImpact::Medium);
  PlaySwitchSound(isMute);
  SetBackground(isMute);
}
