// Plays the player's part of a race the way the door operations would: at each door it picks the
// fitting tool after a moment and then sends the operation results of a quick, sure hand (speed
// 3 taps, full strength, the lock or the password solved, the dial held upright) as the
// operations' named events, until the door breaks. The test calls Tick once a frame.
#pragma once
#include <functional>
#include <vector>

#include "framework/core/EventManager.h"
#include "game/config/DamageConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/model/EventDefine.h"
#include "game/model/EventDispatch.h"
#include "platform/core/Time.h"

namespace rolestest {

class RacePilot {
 public:
  float reaction = 0.3f;     // seconds from the door to the tool
  float tapEvery = 0.25f;    // between speed results
  float strikeEvery = 1.0f;  // between strength results
  float solveAfter = 1.0f;   // the lock or the password

  RacePilot() : onHit([this](EDoorType type) { OnHitDoor(type); }), onBreak([this] { atDoor = false; }) {
    qlFW::EventManager::Instance().RegisterEvent<HitDoorPayload>(EventDefine::LevelHitDoorEvent, onHit);
    qlFW::EventManager::Instance().RegisterEvent(EventDefine::LevelBreakDoorEvent, onBreak);
  }
  ~RacePilot() {
    qlFW::EventManager::Instance().RemoveEvent<HitDoorPayload>(EventDefine::LevelHitDoorEvent, onHit);
    qlFW::EventManager::Instance().RemoveEvent(EventDefine::LevelBreakDoorEvent, onBreak);
  }

  void Tick() {
    if (!atDoor || Now() < next) return;
    auto damage = GameConfig::Get<DamageConfigDataMgr>()->GetConfig(door);
    if (!toolChosen) {
      EventDispatch::LevelWeaponChange(GameConfig::Get<WeaponConfigDataMgr>()->GetConfig(door));
      toolChosen = true;
      next = Now();
      return;
    }
    switch (damage->DamageType) {
      case EDamageType::FireDot:
        EventDispatch::LevelOperationAligningChange(true);
        next = Now() + 10;  // held upright from here on
        break;
      case EDamageType::SingleBySpeed:
        EventDispatch::LevelOperationSpeedChange(3);
        next = Now() + tapEvery;
        break;
      case EDamageType::SignleByStrength:
        EventDispatch::LevelOperationSpeedChange(100);
        next = Now() + strikeEvery;
        break;
      case EDamageType::WaitForResult:
        if (door == EDoorType::Password_Door)
          EventDispatch::LevelOperationPassword();
        else
          EventDispatch::LevelOperationUnlockEvent();
        next = Now() + 10;
        break;
    }
  }

  std::vector<EDoorType> doorsMet;

 private:
  static float Now() { return platform::Time::TimeSinceStart(); }
  void OnHitDoor(EDoorType type) {
    doorsMet.push_back(type);
    door = type;
    atDoor = true;
    toolChosen = false;
    next = Now() + reaction;
  }

  platform::Action<HitDoorPayload> onHit;
  platform::Action<> onBreak;
  EDoorType door{};
  bool atDoor = false;
  bool toolChosen = false;
  float next = 0;
};

}  // namespace rolestest
