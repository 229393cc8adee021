// Each raise goes through the named event bus; handlers run inside the call.
#include "game/model/EventDispatch.h"

#include "framework/core/EventManager.h"
#include "game/config/WeaponConfigData.h"
#include "game/model/EventDefine.h"

namespace {

// Gives each named event a static method that passes the event's name, and its value where it has
// one, through one of the two Raise helpers to the event manager. Callers therefore neither spell
// an event name nor pick a payload type.
void Raise(const char* eventName) { qlFW::EventManager::Instance().InvokeEvent(eventName); }

template <class T>
void Raise(const char* eventName, const T& value) {
  // T is deduced from the method's parameter, without its const and reference, and names the type
  // the event is raised with. Changing a payload alias therefore changes which listeners match.
  qlFW::EventManager::Instance().InvokeEvent<T>(eventName, value);
}

}  // namespace

void EventDispatch::LevelNewGame() { Raise(EventDefine::LevelNewGameEvent); }
void EventDispatch::LevelGamePlay() { Raise(EventDefine::LevelGamePlayEvent); }
void EventDispatch::LevelGameLose() { Raise(EventDefine::LevelGameLoseEvent); }
void EventDispatch::LevelGrameProgress(ProgressPayload rate) { Raise(EventDefine::LevelGrameProgressEvent, rate); }
void EventDispatch::LevelHitDoor(HitDoorPayload doorType) { Raise(EventDefine::LevelHitDoorEvent, doorType); }
void EventDispatch::LevelBreakDoor() { Raise(EventDefine::LevelBreakDoorEvent); }
void EventDispatch::LevelArrivedEndPos() { Raise(EventDefine::LevelArrivedEndPosEvent); }
// The event is raised with the shared pointer type itself, pointing to const, so a listener must
// register with WeaponChangePayload and not with WeaponConfigData.
void EventDispatch::LevelWeaponChange(const WeaponChangePayload& weapon) {
  Raise(EventDefine::LevelWeaponChangeEvent, weapon);
}
void EventDispatch::LevelOperationAligningChange(AligningPayload value) {
  Raise(EventDefine::LevelOperationAligningChangeEvent, value);
}
void EventDispatch::LevelOperationSpeedChange(SpeedPayload value) {
  Raise(EventDefine::LevelOperationSpeedChangeEvent, value);
}
void EventDispatch::LevelOperationUnlockEvent() { Raise(EventDefine::LevelOperationUnlockEvent); }
void EventDispatch::LevelOperationPassword() { Raise(EventDefine::LevelOperationPasswordEvent); }
void EventDispatch::PlayerOutfitChange() { Raise(EventDefine::PlayerOutfitChangeEvent); }
