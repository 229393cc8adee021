// The lose panel's entrance.
#include "game/ui/LosePanel.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/IGamePhases.h"
#include "game/model/LevelModel.h"
#include "game/ui/DiamondView.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TweenShortcuts.h"

using namespace platform;

// Runs the lose panel from its entrance to the restart. OnData fills in the diamond count, starts
// the fades and puts the key focus on the continue button. The button stays disabled until the
// fade sequence completes, and pressing it restarts the level through the game phases and closes
// the panel.
void LosePanel::Init() {
  diamondView = AddSubView<DiamondView>("Diamond");
  imgTitle = Find<Image>("Title");
  btnContinue = FindButton("NextBtn", Action<>(this, &LosePanel::OnBtnContinue));
  imgBtnContinue = Find<Image>("NextBtn");
  txtBtnContinue = Find<Text>("NextBtn/Text");
}

// The title is a picture of words, one per language.
void LosePanel::AddMultiLanguage() { AddMultiLanguageImage(*imgTitle, "image.lose_title"); }

// The counter shows the saved diamonds, as on the other screens, rather than the template's zero.
void LosePanel::OnData(const qlFW::PanelArgs&) {
  diamondView->SetNum(LevelModel::Instance().diamond);
  ShowBtn();
  platform::EventSystem::Current().Focus().Set(btnContinue.Get());
}

void LosePanel::ShowBtn() {
  btnContinue->SetEnabled(false);
  // All three start fully transparent, since the fades below only raise alpha to 1.
  for (Graphic* g : {static_cast<Graphic*>(txtBtnContinue.Get()), static_cast<Graphic*>(imgBtnContinue.Get()),
                     static_cast<Graphic*>(imgTitle.Get())})
    g->SetColor({1, 1, 1, 0});
  // The callback holds its own reference and tests it, so it does not reach through the panel when
  // the sequence ends.
  Ref<Button> button = btnContinue;
  Sequence::Create()
      .Append(TweenFade(*imgTitle, 1, 0.8f).SetEase(Ease::Linear))
      .Append(TweenFade(*imgBtnContinue, 1, 0.6f).SetEase(Ease::InSine))
      .Join(TweenFade(*txtBtnContinue, 1, 0.6f).SetEase(Ease::InSine))
      .SetTarget(GetSceneObject())
      .OnComplete([button] {
        if (button) button->SetEnabled(true);
      });
}

void LosePanel::OnBtnContinue() {
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  // Without running phases the restart is skipped, but the panel still closes.
  if (IGamePhases* phases = IGamePhases::Instance()) phases->Restart();
  Close();
}
