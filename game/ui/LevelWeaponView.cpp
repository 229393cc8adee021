// The weapon offer, the choice and the slide-out at the door.
#include "game/ui/LevelWeaponView.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/config/GameConfig.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/model/EventDefine.h"
#include "game/model/EventDispatch.h"
#include "game/model/LevelModel.h"
#include "game/model/SoundNames.h"
#include "game/ui/UIMaker.h"
#include "game/ui/WrongToolCue.h"
#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"

#include <stdexcept>

using namespace platform;

// Each showing draws a new set of weapons for the model's current door, and each pick is judged
// against that door's type. The view slides out only when two things hold, a fitting choice and
// the door-hit event. They may come in either order, so the button handler and the event handler
// both end in CheckDoor. Keys go through the same buttons, so they share that path.
void LevelWeaponView::Init() {
  BaseOperation::Init();
  for (int i = 0; i < kItems; ++i) {
    std::string item = "Item" + std::to_string(i + 1);
    FindButton(item, [this, i] { OnBtnSelect(i); });
    imgList[static_cast<size_t>(i)] = Find<Image>(item + "/Icon");
    slotList[static_cast<size_t>(i)] = Find<Image>(item);
    // Read once, before any shake can move the button, so a wrong pick made during a running shake
    // still hands over the true resting x.
    itemRestX[static_cast<size_t>(i)] = FindRectTransform(item)->AnchoredPosition().x;
  }
  if (Transform* wrong = FindTransform("Wrong")) txtWrong = wrong->GetSceneObject().GetComponent<Text>();
  Hide();
}

void LevelWeaponView::RegisterEvent() {
  BaseOperation::RegisterEvent();
  subscriptions.On<HitDoorPayload>(EventDefine::LevelHitDoorEvent,
                                   Action<HitDoorPayload>(this, &LevelWeaponView::OnLevelHitDoor));
}

void LevelWeaponView::UnregisterEvent() {
  BaseOperation::UnregisterEvent();
  subscriptions.Clear();
}

// The offer is made for the door the model says the player is at or heading to (the track keeps
// it there), so the choice needs nothing of the track itself.
void LevelWeaponView::OnReadyShow() {
  // The index points into weaponList, which is about to be replaced or emptied. At -1, CheckSelect
  // never looks into the list.
  selectIndex = -1;
  if (txtWrong) txtWrong->SetText("");
  const auto& door = LevelModel::Instance().CurrDoorCfg;
  auto weapons = GameConfig::Get<WeaponConfigDataMgr>();
  // With an empty list OnBtnSelect's range check turns every press away, so the failed offer ends
  // here with a log line.
  if (!door || !weapons) {
    Log::Error("LevelWeaponView: no current door to make an offer for");
    weaponList.clear();
    return;
  }
  currDoorType = door->Id;
  try {
    weaponList = weapons->GetRandomConfigs(currDoorType);
  } catch (const std::out_of_range& e) {
    Log::Error(std::string("LevelWeaponView: no offer for the door: ") + e.what());
    weaponList.clear();
    return;
  }
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::OfferSlide);
  // Stops at the shorter of the two lists: an offer of two weapons sets two icons and leaves the
  // third as it was.
  for (size_t i = 0; i < imgList.size() && i < weaponList.size(); ++i)
    if (Image* icon = imgList[i].Get()) UIMaker::Instance().GetCommonSprite2(weaponList[i]->Icon, *icon, false);
}

bool LevelWeaponView::OnKey(Key key) {
  int index = key == Key::Digit1 ? 0 : key == Key::Digit2 ? 1 : key == Key::Digit3 ? 2 : -1;
  if (index < 0) return false;
  // A button that is not interactable ignores its key, yet the key still counts as handled.
  if (Button* item = Find<Button>("Item" + std::to_string(index + 1)); item->IsInteractable()) item->OnSubmit();
  return true;
}

void LevelWeaponView::OnBtnSelect(int index) {
  if (index < 0 || index >= static_cast<int>(weaponList.size())) return;
  // The latest pick replaces the earlier one, so a wrong tool picked after a fitting one keeps the
  // view up at the door.
  selectIndex = index;
  const auto& weapon = weaponList[static_cast<size_t>(index)];
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(weapon->Door == currDoorType ? SoundNames::ToolPick
                                                                                        : SoundNames::WrongTool);
  // The model is written before the announcement, so a listener that reads the model finds the new
  // weapon.
  LevelModel::Instance().SetCurrWeaponCfg(weapon);
  EventDispatch::LevelWeaponChange(weapon);
  if (weapon->Door != currDoorType) ShowWrongTool(index);
  CheckDoor();
}

void LevelWeaponView::ShowWrongTool(int index) {
  const auto i = static_cast<size_t>(index);
  if (RectTransform* item = FindRectTransform("Item" + std::to_string(index + 1)); item && slotList[i])
    WrongToolCue::ShakeAndFlash(*item, itemRestX[i], *slotList[i]);
  if (!txtWrong) return;
  RoutineScheduler& routines = RoutineScheduler::Current();
  // A second wrong pick ends the routine still running for the first, so two of them never write
  // the same text.
  routines.StopNamed(*this, "WrongToolLine");
  routines.Start(*this, WrongToolCue::ShowLine(*txtWrong), "WrongToolLine");
}

void LevelWeaponView::OnLevelHitDoor(EDoorType) {
  isHitDoor = true;
  CheckDoor();
}

void LevelWeaponView::CheckDoor() {
  if (isHitDoor && CheckSelect()) {
    SlideHide();
    // Spent with the slide-out, so the next one needs a door-hit event of its own.
    isHitDoor = false;
  }
}

bool LevelWeaponView::CheckSelect() const {
  return selectIndex >= 0 && weaponList[static_cast<size_t>(selectIndex)]->Door == currDoorType;
}
