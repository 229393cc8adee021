// The settings menu of the start panel: a fold menu with the sound and vibration switches, opened
// and closed by "SettingBtn"; it starts folded. SetingFoldMenu2View adds a return entry on top.
#pragma once
#include "game/ui/FoldMenuView.h"

class SettingFoldMenuView : public FoldMenuView {
 public:
  virtual void InitSubRect();

 protected:
  void Init() override;
};

class SetingFoldMenu2View : public SettingFoldMenuView {
 public:
  void InitSubRect() override;
  void SetReturnCallback(platform::Action<> callback) { retrunCallback = std::move(callback); }

 protected:
  void Init() override;

 private:
  platform::Action<> retrunCallback;
};
