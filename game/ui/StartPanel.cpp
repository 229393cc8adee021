// The start panel's set-up, the play button's fade and its press.
#include "game/ui/StartPanel.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/IGamePhases.h"
#include "game/model/LevelModel.h"
#include "game/ui/DiamondView.h"
#include "game/ui/SettingFoldMenuView.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/TouchTrigger.h"
#include "game/ui/UIMaker.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TweenShortcuts.h"

using namespace platform;

// Finds the panel's parts in Init, then fills in the numbers, starts the fade and gives the focus
// in OnData. The play button reaches OnBtnPlay both by the pointer going down and by its own
// press, so the handler must stand being called twice. While the shop exists, play and a second
// opening are both refused.
void StartPanel::Init() {
  settings = AddSubView<SettingFoldMenuView>("Settings");
  diamondView = AddSubView<DiamondView>("Diamond");
  imgBtnPlay = Find<Image>("PlayBtn/Image");
  txtNextLevel = Find<Text>("NextLevel");
  Find<Image>("Other")->SetEnabled(false);
  AddTouchListener(*FindSceneObject("PlayBtn"), EventTriggerType::PointerDown,
                   [this](PointerEventData&) { OnBtnPlay(); });
  FindButton("SkinsBtn", Action<>(this, &StartPanel::OnBtnSkins));
  btnPlay = FindButton("PlayBtn", Action<>(this, &StartPanel::OnBtnPlay));
}

// The game's name is a picture of words, one per language.
void StartPanel::AddMultiLanguage() {
  Image& logo = *Find<Image>("Logo");
  AddMultiLanguageImage(logo, "image.logo");
}

void StartPanel::RegisterEvent() { EventSystem::Current().AddKeyHandler(*this); }
void StartPanel::UnregisterEvent() { EventSystem::Current().RemoveKeyHandler(*this); }

bool StartPanel::OnKey(Key key) {
  // With the menu already folded, Escape is not taken and the result is false.
  if (key != Key::Escape || settings->IsFold()) return false;
  settings->Fold();
  return true;
}

void StartPanel::OnData(const qlFW::PanelArgs&) {
  diamondView->SetNum(LevelModel::Instance().diamond);
  ImmediateMultiLanguageTextFormat(*txtNextLevel, "common.level", std::to_string(LevelModel::Instance().LevelIndex));
  BtnPlayShow();
  EventSystem::Current().Focus().Set(btnPlay.Get());
}

void StartPanel::BtnPlayShow() {
  // The fade needs a clear image to start from, so alpha is set to 0 before the tween takes it to
  // 1.
  imgBtnPlay->SetColor({1, 1, 1, 0});
  playShowTween = TweenFade(*imgBtnPlay, 1, kPlayFadeSeconds).SetEase(Ease::InSine);
}

// The finger's press plays at once; a tap also ends in a click on the same button.
void StartPanel::OnBtnPlay() {
  // The pointer going down has already closed the panel when the click of the same tap arrives, so
  // IsClosed keeps Play from running twice.
  if (IsClosed() || UIMaker::Instance().IsExistPanel(EUIName::Shop)) return;
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  Close();
  if (IGamePhases* phases = IGamePhases::Instance()) phases->Play();
}

void StartPanel::OnBtnSkins() {
  if (UIMaker::Instance().IsExistPanel(EUIName::Shop)) return;
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  // The callback runs when the shop closes, by which time this panel may be gone; the Ref lets it
  // find out.
  Ref<StartPanel> self(this);
  UIMaker::Instance().ShowPanel<ShopPanel>(EUIName::Shop, {}, {}, [self] {
    if (StartPanel* panel = self.Get()) panel->diamondView->SetNum(LevelModel::Instance().diamond);
  });
}

void StartPanel::OnClose() {
  // The fade may still be running, as play can be pressed before it ends.
  if (playShowTween.IsPlaying()) playShowTween.Kill();
}
