// The game's named events. Each constant's name is its value, so a raise and a registration can
// only meet by using the same constant.
#pragma once

struct EventDefine {
  static constexpr const char* LevelNewGameEvent = "LevelNewGameEvent";
  static constexpr const char* LevelGamePlayEvent = "LevelGamePlayEvent";
  static constexpr const char* LevelGameLoseEvent = "LevelGameLoseEvent";
  static constexpr const char* LevelGrameProgressEvent = "LevelGrameProgressEvent";
  static constexpr const char* LevelHitDoorEvent = "LevelHitDoorEvent";
  static constexpr const char* LevelBreakDoorEvent = "LevelBreakDoorEvent";
  static constexpr const char* LevelArrivedEndPosEvent = "LevelArrivedEndPosEvent";
  static constexpr const char* LevelWeaponChangeEvent = "LevelWeaponChangeEvent";
  static constexpr const char* LevelOperationAligningChangeEvent = "LevelOperationAligningChangeEvent";
  static constexpr const char* LevelOperationSpeedChangeEvent = "LevelOperationSpeedChangeEvent";
  static constexpr const char* LevelOperationUnlockEvent = "LevelOperationUnlockEvent";
  static constexpr const char* LevelOperationPasswordEvent = "LevelOperationPasswordEvent";
  static constexpr const char* PlayerOutfitChangeEvent = "PlayerOutfitChangeEvent";
};
