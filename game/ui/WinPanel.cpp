// The win panel's entrance, its flying diamonds and the rewarded video.
#include "game/ui/WinPanel.h"

#include <algorithm>

#include "framework/audio/SoundVibrationManager.h"
#include "framework/sdk/AdSDKManager.h"
#include "game/model/IGamePhases.h"
#include "game/model/LevelModel.h"
#include "game/model/SimpleConfig.h"
#include "game/ui/DiamondView.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TweenShortcuts.h"

using namespace platform;
using qlFW::SDK::AdSDKManager;

// Runs the win screen as a chain of coroutines. Init finds the parts, OnData puts them in their
// starting state and starts ShowTween, which brings in the title, awaits FlyAward if there is a
// reward and then opens the buttons. The video path goes from OnBtnVideo through OnVideoClosed to
// ShowVideoReward and uses FlyAward again for the extra diamonds. The amounts come from the shared
// LevelModel, so the order in which it is read and changed matters.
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
  btnVideo = FindButton("VideoBtn", Action<>(this, &WinPanel::OnBtnVideo));
  // FlyAward turns this line on, so with a reward of 0 it stays hidden.
  goAward->SetActive(false);
}

// The title is a picture of words, one per language.
void WinPanel::AddMultiLanguage() {
  Image& title = *Find<Image>("Title");
  AddMultiLanguageImage(title, "image.win_title");
}

void WinPanel::OnData(const qlFW::PanelArgs&) {
  const LevelModel& model = LevelModel::Instance();
  diamondView->SetNum(model.diamond);
  // These are the starting points of ShowTween's tweens: the title shrinks from 4 times its size
  // to 1, and the button's picture and text fade in from alpha 0. They must be set before the
  // routine starts.
  rectTitle->SetLocalScale(Vector3::One() * 4);
  txtBtnContinue->SetColor({1, 1, 1, 0});
  imgBtnContinue->SetColor({1, 1, 1, 0});
  rectTitle->GetSceneObject().SetActive(false);
  btnContinue->SetEnabled(false);
  btnVideo->GetSceneObject().SetActive(false);
  EventSystem::Current().Focus().Set(btnContinue.Get());
  SetAwardText();
  RoutineScheduler::Current().Start(*this, ShowTween(), "ShowTween");
}

// Reads the score and multiple afresh on each call, which is why ShowVideoReward calls it again
// once the multiple has been raised.
void WinPanel::SetAwardText() {
  const LevelModel& model = LevelModel::Instance();
  txtAward->SetText(std::to_string(model.Score) + " × " + std::to_string(model.Multiple));
}

Routine WinPanel::ShowTween() {
  co_await NextFrame{};
  rectTitle->GetSceneObject().SetActive(true);
  TweenScale(*rectTitle, 1.0f, 0.4f).SetEase(Ease::OutQuint);
  co_await WaitForSeconds{0.6f};
  const LevelModel& model = LevelModel::Instance();
  int reward = model.Score * model.Multiple;
  // Awaited, so the button fades in only after the flight routine ends: a score of 10 with a
  // multiple of 2 flies 20, while a reward of 0 goes straight on to the button.
  if (reward > 0) co_await FlyAward(reward);
  TweenFade(*imgBtnContinue, 1, 0.5f).SetEase(Ease::InSine);
  TweenFade(*txtBtnContinue, 1, 0.5f).SetEase(Ease::InSine);
  // Shorter than the 0.5 s fade, so the button takes presses about 0.1 s before it is fully
  // opaque.
  co_await WaitForSeconds{0.4f};
  btnContinue->SetEnabled(true);
  // Only a won award can be multiplied, and only by a video the network has ready.
  btnVideo->GetSceneObject().SetActive(reward > 0 && AdSDKManager::Instance().IsAvailableRewardedVideo());
}

Routine WinPanel::FlyAward(int count) {
  // Each flight ends by shrinking this line to 0, so a second flight, after a video, must restore
  // the scale or the line would stay invisible.
  goAward->GetTransform().SetLocalScale(Vector3::One());
  goAward->SetActive(true);
  co_await WaitForSeconds{0.3f};
  std::vector<Image*> diamonds = CreatImage(count);
  Vector3 target = diamondView->GetIconRectPos(*parent);
  for (size_t i = 0; i < diamonds.size(); ++i) {
    Ref<Image> image(diamonds[i]);
    Ref<WinPanel> self(this);
    TweenAnchorPos3D(*diamonds[i]->Rectangle(), target, 0.5f)
        .SetEase(Ease::OutSine)
        .SetDelay(static_cast<float>(i) * 0.02f)
        .OnComplete([image, self] {
          // The tween can finish after the diamond or the panel is gone, so each is checked before
          // use.
          if (image) image->SetEnabled(false);
          if (self) self->DiamondArrived();
        });
  }
  // As long as one flight: the counter starts when the first diamond lands, not the last. Diamond
  // 10 is still on its way then, landing at 10 * 0.02 + 0.5 = 0.7 s.
  co_await WaitForSeconds{0.5f};
  TweenScale(goAward->GetTransform(), 0.0f, 0.5f).SetEase(Ease::OutQuad);
  // Adds the whole award, not the number of pictures: if the cap were 30 and the award 50, 30
  // diamonds would fly and the counter would rise by 50.
  diamondView->AddValue(count);
}

// The diamonds land 0.02 s apart: a chime for each would blur into noise, so they ring at most
// one every kDiamondSoundGap seconds.
void WinPanel::DiamondArrived() {
  double now = Time::Current().unscaledTime;
  // The time is negative until the first chime, so that one always rings; after it, with landings
  // 0.02 s apart, roughly one in four is heard.
  if (lastDiamondSound >= 0 && now - lastDiamondSound < kDiamondSoundGap) return;
  lastDiamondSound = now;
  qlFW::SoundVibrationManager::Instance().PlayDiamondSound();
}

// Makes at most `count` diamonds, limited by the loaded config or by the tuning default when there
// is none. A copy that cannot be made is skipped, so the list may be shorter than asked; a count
// of 0 gives an empty list.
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

// While the video plays neither button takes presses.
void WinPanel::OnBtnVideo() {
  btnVideo->SetEnabled(false);
  btnContinue->SetEnabled(false);
  Ref<WinPanel> self(this);
  AdSDKManager::Instance().TryShowRewardedVideo(
      [self] {
        // This callback always reports no grant; only the second one can pass on a granted reward.
        if (self) self->OnVideoClosed(false);
      },
      [self](bool granted) {
        if (self) self->OnVideoClosed(granted);
      },
      qlFW::SDK::EAdReqType::R_ScoreIncrease2Times);
}

void WinPanel::OnVideoClosed(bool granted) {
  btnVideo->GetSceneObject().SetActive(false);
  LevelModel& model = LevelModel::Instance();
  // The extra is measured as the change in the balance around RaiseMultiple, so the sum is worked
  // out only in the model: 100 before and 140 after make 40 fly. Without a grant the difference is
  // 0.
  const int before = model.diamond;
  if (granted) model.RaiseMultiple(kVideoMultiple);
  RoutineScheduler::Current().Start(*this, ShowVideoReward(model.diamond - before), "ShowVideoReward");
}

Routine WinPanel::ShowVideoReward(int extra) {
  if (extra > 0) {
    SetAwardText();
    co_await FlyAward(extra);
  }
  // Reached with or without a reward; this undoes the disabling in OnBtnVideo.
  btnContinue->SetEnabled(true);
}
