// The start panel: the level that comes next, the diamond count, the settings menu, the play
// button, which fades in over a second and starts the level as soon as a finger goes down on it,
// at any point of the fade, and the button that opens the shop over it (play waits while the shop
// is there or on its way; the counter shows what the shop left when it closes). The play button
// has the keys' focus first; Escape folds the settings menu away.
#pragma once
#include "framework/ui/PanelBase.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

class DiamondView;
class SettingFoldMenuView;

class StartPanel : public qlFW::PanelBase, public platform::IKeyHandler {
 public:
  static constexpr float kPlayFadeSeconds = 1.0f;

  void OnData(const qlFW::PanelArgs& args) override;
  void OnBtnPlay();
  void OnBtnSkins();
  bool OnKey(platform::Key key) override;
  SettingFoldMenuView* Settings() const { return settings.Get(); }

 protected:
  void Init() override;
  void AddMultiLanguage() override;
  void OnClose() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  void BtnPlayShow();

  platform::Ref<SettingFoldMenuView> settings;
  platform::Ref<DiamondView> diamondView;
  platform::Ref<platform::Image> imgBtnPlay;
  platform::Ref<platform::Button> btnPlay;
  platform::Ref<platform::Text> txtNextLevel;
  platform::Tween playShowTween;
};
