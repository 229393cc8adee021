// The win panel's entrance and its flying diamonds.
#include "game/ui/WinPanel.h"

#include <algorithm>

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/IGamePhases.h"
#include "game/model/LevelModel.h"
#include "game/model/SimpleConfig.h"
#include "game/ui/DiamondView.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/TweenShortcuts.h"

using namespace platform;

void WinPanel::Init() {
  diamondView = AddSubView<DiamondView>("Diamond");
  rectTitle = FindRectTransform("Title");
  btnContinue = FindButton("NextBtn", Action<>(this, &WinPanel::OnBtnContinue));
  imgBtnContinue = Find<Image>("NextBtn");
  txtBtnContinue = Find<Text>("NextBtn/Text");
  goAward = FindSceneObject("Award");
  txtAward = Find<Text>("Award/Text");
  parent = FindRectTransform("ShowEffect");
  diamondModel = FindSceneObject("ShowEffect/DiamondModel");
  goAward->SetActive(false);
}

void WinPanel::OnData(const qlFW::PanelArgs&) {
  const LevelModel& model = LevelModel::Instance();
  diamondView->SetNum(model.diamond);
  rectTitle->SetLocalScale(Vector3::One() * 4);
  txtBtnContinue->SetColor({1, 1, 1, 0});
  imgBtnContinue->SetColor({1, 1, 1, 0});
  rectTitle->GetSceneObject().SetActive(false);
  btnContinue->SetEnabled(false);
  txtAward->SetText(std::to_string(model.Score) + " x " + std::to_string(model.Multiple));
  RoutineScheduler::Current().Start(*this, ShowTween(), "ShowTween");
}

Routine WinPanel::ShowTween() {
  co_await NextFrame{};
  rectTitle->GetSceneObject().SetActive(true);
  TweenScale(*rectTitle, 1.0f, 0.4f).SetEase(Ease::OutQuint);
  co_await WaitForSeconds{0.6f};
  const LevelModel& model = LevelModel::Instance();
  int reward = model.Score * model.Multiple;
  if (reward > 0) {
    goAward->SetActive(true);
    co_await WaitForSeconds{0.3f};
    std::vector<Image*> diamonds = CreatImage(reward);
    Vector3 target = diamondView->GetIconRectPos(*parent);
    for (size_t i = 0; i < diamonds.size(); ++i) {
      Ref<Image> image(diamonds[i]);
      Ref<WinPanel> self(this);
      TweenAnchorPos3D(*diamonds[i]->Rectangle(), target, 0.5f)
          .SetEase(Ease::OutSine)
          .SetDelay(static_cast<float>(i) * 0.02f)
          .OnComplete([image, self] {
            if (image) image->SetEnabled(false);
            if (self) self->DiamondArrived();
          });
    }
    co_await WaitForSeconds{0.5f};
    TweenScale(goAward->GetTransform(), 0.0f, 0.5f).SetEase(Ease::OutQuad);
    diamondView->AddValue(reward);
  }
  TweenFade(*imgBtnContinue, 1, 0.5f).SetEase(Ease::InSine);
  TweenFade(*txtBtnContinue, 1, 0.5f).SetEase(Ease::InSine);
  co_await WaitForSeconds{0.4f};
  btnContinue->SetEnabled(true);
}

// The diamonds land 0.02 s apart: a chime for each would blur into noise, so they ring at most
// one every kDiamondSoundGap seconds.
void WinPanel::DiamondArrived() {
  double now = Time::Current().unscaledTime;
  if (lastDiamondSound >= 0 && now - lastDiamondSound < kDiamondSoundGap) return;
  lastDiamondSound = now;
  qlFW::SoundVibrationManager::Instance().PlayDiamondSound();
}

std::vector<Image*> WinPanel::CreatImage(int count) {
  int cap = SimpleConfig::Instance ? SimpleConfig::Instance->ShowWinDiamondMax : TuningDefaults::ShowWinDiamondMax;
  count = std::min(count, cap);
  std::vector<Image*> diamonds;
  for (int i = 0; i < count; ++i) {
    SceneObject* copy = SceneObject::Instantiate(*diamondModel, parent.Get());
    if (!copy) continue;
    Transform& t = copy->GetTransform();
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale(Vector3::One());
    auto* image = copy->GetComponent<Image>();
    Vector2 spot = Random::InsideUnitCircle() * kScatterRadius;
    TweenAnchorPos3D(*image->Rectangle(), {spot.x, spot.y, 0}, 0.3f).SetEase(Ease::OutQuad);
    image->SetEnabled(true);
    diamonds.push_back(image);
  }
  return diamonds;
}

void WinPanel::OnBtnContinue() {
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  if (IGamePhases* phases = IGamePhases::Instance()) phases->Continue();
  Close();
}
