// One raise per named event of the game, each with the payload type its listeners register
// with: a listener of a typed event must name exactly the type used here, or it hears nothing.
#pragma once
#include <memory>

#include "game/config/ConfigEnums.h"

struct WeaponConfigData;

// The payload types, for listeners to register with.
using HitDoorPayload = EDoorType;
using WeaponChangePayload = std::shared_ptr<const WeaponConfigData>;
using AligningPayload = bool;
using SpeedPayload = int;
using ProgressPayload = float;

struct EventDispatch {
  static void LevelNewGame();
  static void LevelGamePlay();
  static void LevelGameLose();
  static void LevelGrameProgress(ProgressPayload rate);
  static void LevelHitDoor(HitDoorPayload doorType);
  static void LevelBreakDoor();
  static void LevelArrivedEndPos();
  static void LevelWeaponChange(const WeaponChangePayload& weapon);
  static void LevelOperationAligningChange(AligningPayload value);
  static void LevelOperationSpeedChange(SpeedPayload value);
  static void LevelOperationUnlockEvent();
  static void LevelOperationPassword();
  static void PlayerOutfitChange();
};
