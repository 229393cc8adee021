// The level panel's set-up and its door sequence.
#include "game/ui/LevelPanel.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/EventDefine.h"
#include "game/model/IGamePhases.h"
#include "game/model/LevelModel.h"
#include "game/ui/DiamondView.h"
#include "game/ui/FollowObjView.h"
#include "game/ui/LevelOperationView.h"
#include "game/ui/LevelWeaponView.h"
#include "game/ui/RaceProgressView.h"
#include "game/ui/RivalMarkerView.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/EventSystem.h"

using namespace platform;

void LevelPanel::Init() {
  diamondView = AddSubView<DiamondView>("Diamond");
  operationView = AddSubView<LevelOperationView>("LevelOperation");
  weaponView = AddSubView<LevelWeaponView>("LevelWeaponView");
  auto* follow = AddSubView<FollowObjView>("Info/Player");
  SceneObject* sign = Engine::Current().Scenes().Find(kPlayerSignPath);
  follow->SetInfo(sign ? &sign->GetTransform() : nullptr, {10, 60});
  sliderProgress = Find<Slider>("progress");
  AddSubView<RaceProgressView>("progress");
  // The player's knob rides the end of the fill; the rival's marker finds its own place.
  sliderProgress->SetHandleRect(FindRectTransform("progress/Markers/Player"));
  AddSubView<RivalMarkerView>("progress/Markers/Rival");
  txtLevelId = Find<Text>("Level");
  FindButton("Exit/ReturnBtn", Action<>(this, &LevelPanel::ReturnCallback));
}

// The label over the player is a picture of words, one per language.
void LevelPanel::AddMultiLanguage() {
  Image& label = *Find<Image>("Info/Player");
  AddMultiLanguageImage(label, "image.player_tag");
}

void LevelPanel::OnData(const qlFW::PanelArgs&) {
  LevelModel& model = LevelModel::Instance();
  diamondView->SetNum(model.diamond);
  sliderProgress->SetValue(0);
  ImmediateMultiLanguageTextFormat(*txtLevelId, "common.level", std::to_string(model.LevelIndex));
  weaponView->SlideShow();
}

void LevelPanel::RegisterEvent() {
  EventSystem::Current().AddKeyHandler(*this);
  subscriptions.On<ProgressPayload>(EventDefine::LevelGrameProgressEvent,
                                    Action<ProgressPayload>(this, &LevelPanel::OnLevelGrameProgress));
  subscriptions.On<HitDoorPayload>(EventDefine::LevelHitDoorEvent,
                                   Action<HitDoorPayload>(this, &LevelPanel::OnLevelHitDoor));
  subscriptions.On(EventDefine::LevelBreakDoorEvent, Action<>(this, &LevelPanel::OnLevelBreakDoor));
  subscriptions.On<WeaponChangePayload>(EventDefine::LevelWeaponChangeEvent,
                                        Action<WeaponChangePayload>(this, &LevelPanel::OnLevelWeaponChange));
  subscriptions.On(EventDefine::LevelGameLoseEvent, Action<>(this, &LevelPanel::OnLevelGameLose));
}

void LevelPanel::UnregisterEvent() {
  EventSystem::Current().RemoveKeyHandler(*this);
  subscriptions.Clear();
}

void LevelPanel::ReturnCallback() {
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  if (IGamePhases* phases = IGamePhases::Instance()) phases->Abandon();
}

// Space and Enter are the gauges' taps: with no gauge up they press a button only once the keys
// have put the frame on one, so a tap meant for a gauge never leaves the level by the return button.
bool LevelPanel::OnKey(Key key) {
  if (key == Key::Space || key == Key::Enter) return !EventSystem::Current().Focus().Shown();
  if (key != Key::Escape && key != Key::P) return false;
  if (IGamePhases* phases = IGamePhases::Instance()) phases->Pause();
  return true;
}

// A player who turned to another window finds the level paused, not run on or frozen.
void LevelPanel::OnFrame() {
  if (Input::FocusLost())
    if (IGamePhases* phases = IGamePhases::Instance()) phases->Pause();
}

// The door type is stored even when no fitting weapon is held yet, because the weapon event that
// may follow does not carry it. With a fitting weapon the operation opens at once and the pending
// flag is dropped.
void LevelPanel::OnLevelHitDoor(HitDoorPayload doorType) {
  currDoorType = doorType;
  isHitDoor = true;
  if (LevelModel::Instance().IsWeaponOk()) {
    isHitDoor = false;
    operationView->ShowOperation(doorType);
  }
}

void LevelPanel::OnLevelWeaponChange(WeaponChangePayload) {
  // A choice made while the role is still running finds isHitDoor false and opens nothing here;
  // OnLevelHitDoor then checks the weapon on arrival.
  if (isHitDoor && LevelModel::Instance().IsWeaponOk()) operationView->ShowOperation(currDoorType);
}

void LevelPanel::OnLevelBreakDoor() {
  isHitDoor = false;
  operationView->HideOperation();
  const LevelModel& model = LevelModel::Instance();
  // With three doors, a DoorIndex of 2 starts the return of the weapon choice and a DoorIndex of 3
  // does not. A missing level config also leaves it away.
  if (model.CurLevelConfig() && model.DoorIndex < model.CurLevelConfig()->Count())
    RoutineScheduler::Current().Start(*this, ShowWeaponLater(), "ShowWeaponLater");
}

Routine LevelPanel::ShowWeaponLater() {
  co_await WaitForSeconds{kWeaponBackSeconds};
  weaponView->SlideShow();
}

void LevelPanel::OnLevelGameLose() {
  weaponView->Hide();
  operationView->Hide();
  SceneObject* line = FindSceneObject(kRivalWinsPath);
  line->SetActive(true);
  line->GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
  TweenScale(line->GetTransform(), 1.0f, kRivalWinsPopSeconds).SetEase(Ease::OutQuint);
}

void LevelPanel::OnLevelGrameProgress(ProgressPayload v) { sliderProgress->SetValue(v); }
