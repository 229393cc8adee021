// The settings menus' entries and buttons.
#include "game/ui/SettingFoldMenuView.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/ui/SettingToggles.h"

// Fills the fold menu in a fixed order: base set-up, switches, folding entries, button, and last
// the fold itself, without a tween.
void SettingFoldMenuView::Init() {
  FoldMenuView::Init();
  AddSubView<SoundToggle>("SoundToggle");
  AddSubView<VibrationToggle>("VibrationToggle");
  // Virtual, so a SetingFoldMenu2View adds its ReturnBtn here, ahead of the two switches.
  InitSubRect();
  FindButton("SettingBtn", [this] {
    qlFW::SoundVibrationManager::Instance().PlayButtonSound();
    Swith();
  });
  FoldWithoutTween();
}

void SettingFoldMenuView::InitSubRect() {
  AddSubRect(FindRectTransform("VibrationToggle"));
  AddSubRect(FindRectTransform("SoundToggle"));
}

void SetingFoldMenu2View::Init() {
  SettingFoldMenuView::Init();
  FindButton("ReturnBtn", [this] {
    qlFW::SoundVibrationManager::Instance().PlayButtonSound();
    // Without a callback set, the press only plays its sound.
    if (retrunCallback) retrunCallback();
  });
}

void SetingFoldMenu2View::InitSubRect() {
  AddSubRect(FindRectTransform("ReturnBtn"));
  SettingFoldMenuView::InitSubRect();
}
