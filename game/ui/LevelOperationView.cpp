// Picking, showing and hiding the operations, and relaying their results.
#include "game/ui/LevelOperationView.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/config/DamageConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/model/DoorKinds.h"
#include "game/model/EventDispatch.h"
#include "game/model/LevelModel.h"
#include "game/model/SoundNames.h"
#include "platform/core/Log.h"

using namespace platform;
using qlFW::SoundVibrationManager;

namespace {

// Builds the five operation views under the names the door kind table gives them, and maps each
// door type to one of them. ShowOperation looks the door up, remembers its operation as the
// current one and slides it in; HideOperation scores that operation and lets it go. Results travel
// the other way, from the operations' callbacks to the game's events.
const char* ViewOf(EOperation operation) { return DoorKinds::Operation(operation)->view; }

}  // namespace

void LevelOperationView::Init() {
  speedOperation = AddSubView<SpeedOperation2>(ViewOf(EOperation::Speed));
  strengthOperation = AddSubView<StrengthOperation>(ViewOf(EOperation::Strength));
  aligningOperation = AddSubView<AligningOperation>(ViewOf(EOperation::Aligning));
  lockOperation = AddSubView<LockOperation>(ViewOf(EOperation::Lock));
  passwordOperation = AddSubView<PasswordOperation2>(ViewOf(EOperation::Password));
  const std::map<EOperation, BaseOperation*> byOperation{{EOperation::Speed, speedOperation.Get()},
                                                         {EOperation::Strength, strengthOperation.Get()},
                                                         {EOperation::Aligning, aligningOperation.Get()},
                                                         {EOperation::Lock, lockOperation.Get()},
                                                         {EOperation::Password, passwordOperation.Get()}};
  for (const auto& entry : byOperation) operations.push_back(entry.second);
  // Several door types may share one operation. Every kind in the table must name an operation
  // listed above, because at() throws for a missing key.
  for (const DoorKind& kind : DoorKinds::All()) operationDict[kind.door] = byOperation.at(kind.operation);

  speedOperation->OnGetValue.Add([](int v) { EventDispatch::LevelOperationSpeedChange(v); });
  // Speed and strength raise the same event, so a listener cannot tell from it which of the two
  // gauges was tapped.
  strengthOperation->OnGetValue.Add([](int v) { EventDispatch::LevelOperationSpeedChange(v); });
  aligningOperation->OnAligningChange.Add([](bool v) { EventDispatch::LevelOperationAligningChange(v); });
  lockOperation->OnUnlocked.Add([] {
    SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::LockOpen);
    SoundVibrationManager::Instance().VibrateContinuous();
    EventDispatch::LevelOperationUnlockEvent();
  });
  // A single step gives only sound and vibration; the game hears of the lock when it is unlocked.
  lockOperation->OnStepUp.Add([] {
    SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::LockClick);
    SoundVibrationManager::Instance().VibrateLight();
  });
  passwordOperation->OnPasswordCorrect.Add([] {
    SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::CodeAccepted);
    SoundVibrationManager::Instance().VibrateContinuous();
    EventDispatch::LevelOperationPassword();
  });
  passwordOperation->OnStepUp.Add([] {
    SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::WheelStep);
    SoundVibrationManager::Instance().VibrateLight();
  });
  // Hide also parks each view at its lowered position, so the first SlideShow has a distance to
  // travel.
  SetAllViewVisable(false);
}

BaseOperation* LevelOperationView::OperationOf(EDoorType doorType) const {
  auto it = operationDict.find(doorType);
  return it == operationDict.end() ? nullptr : it->second.Get();
}

void LevelOperationView::ShowOperation(EDoorType doorType) {
  auto damages = GameConfig::Get<DamageConfigDataMgr>();
  auto config = damages ? damages->GetConfig(doorType) : nullptr;
  BaseOperation* operation = OperationOf(doorType);
  // Returns before currOperation is touched, so an unknown door type leaves the current operation
  // as it was.
  if (!operation) {
    Log::Error("LevelOperationView: no operation for the door type " + std::to_string(static_cast<int>(doorType)));
    return;
  }
  if (!config)
    Log::Warning("LevelOperationView: no damage config for the door type " +
                 std::to_string(static_cast<int>(doorType)));
  currOperation = operation;
  // Written before SlideShow, which calls OnReadyShow straight away. A missing config is no reason
  // to stop: the operation still appears, with an interval of 0.
  operation->interval = config ? config->Interval : 0;
  operation->SlideShow();
}

// The operation goes when its door breaks: how well that door was played counts towards the award.
void LevelOperationView::HideOperation() {
  if (BaseOperation* operation = currOperation.Get()) {
    if (operation->IsTopResult()) ++LevelModel::Instance().TopResultDoors;
    operation->SlideHide();
    // Clearing this makes a second call do nothing, so one door cannot be counted twice. The view
    // itself goes on sliding out and hides when it arrives.
    currOperation = nullptr;
  }
}

// Switches the views without a slide and leaves currOperation and the count of top results alone.
void LevelOperationView::SetAllViewVisable(bool value) {
  for (auto& operation : operations)
    if (BaseOperation* o = operation.Get()) value ? o->Show() : o->Hide();
}
