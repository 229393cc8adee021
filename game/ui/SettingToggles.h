// The two switches of the settings menu. A switch that is on means muted: the sound switch mutes
// music and sound together, the vibration switch mutes vibration (and unmuting it gives a medium
// impact, so the player feels it is back). "Background" shows only while the switch is off.
#pragma once
#include "framework/ui/ViewBase.h"

class SettingToggleBase : public qlFW::ViewBase {
 public:
  platform::Toggle* GetToggle() const { return toggle.Get(); }

 protected:
  void Init() override;
  virtual bool IsMuted() const = 0;
  virtual void OnToggleChanged(bool isMute) = 0;
  void SetBackground(bool isOn);
  static void PlaySwitchSound(bool isOn);

 private:
  platform::Ref<platform::Image> imgToggleBackground;
  platform::Ref<platform::Toggle> toggle;
};

class SoundToggle : public SettingToggleBase {
 protected:
  bool IsMuted() const override;
  void OnToggleChanged(bool isMute) override;
};

class VibrationToggle : public SettingToggleBase {
 protected:
  bool IsMuted() const override;
  void OnToggleChanged(bool isMute) override;
};
