// The game's one record of progress and of the level being played: the saved level index and
// diamonds, the current level's config, its score and multiplier, the retry marks of a failed
// attempt, and the door and tool the player is at. Only the level index and the diamonds are
// saved (preference store); the rest lives for the run.
#pragma once
#include <memory>

#include "framework/core/Singleton.h"
#include "game/config/DoorConfigData.h"
#include "game/config/LevelConfigData.h"
#include "game/config/WeaponConfigData.h"

class LevelModel : public qlFW::Singleton<LevelModel> {
 public:
  static constexpr const char* levelIndexKey = "Level_Index_Key";
  static constexpr const char* LevelDiamondKey = "Level_Diamond_Key";

  // Reads the saved progress (LevelDataInit).
  LevelModel();

  const std::shared_ptr<const LevelConfigData>& CurLevelConfig() const { return curLevelConfig; }
  int diamond = 0;
  int LevelIndex = 1;  // 1-based, grows by one per passed level, without bound
  int Score = 0;
  int Multiple = 1;
  int TopResultDoors = 0;  // doors of the current level broken with a top result; 0 at level start
  float LevelProgress = 0;
  bool isFailLevel = false;
  int FailLevelId = 0;
  std::shared_ptr<const DoorConfigData> CurrDoorCfg;  // set by the track
  int DoorIndex = 0;                                  // set by the track

  const std::shared_ptr<const WeaponConfigData>& CurrWeaponCfg() const { return currWeaponCfg; }
  void SetCurrWeaponCfg(std::shared_ptr<const WeaponConfigData> weapon) { currWeaponCfg = std::move(weapon); }

  // Re-reads the saved index and diamonds and looks up the level's config.
  void LevelDataInit();
  void LevelStart();
  // Books a won level: the next index is saved at once, so that a game closed on the win panel
  // keeps the win. LevelFinish then moves on to it without counting the level a second time.
  void LevelPassed();
  // Moves on to the next level (booking the pass if the win did not) and reports the victory.
  void LevelFinish();
  void LevelFailed();
  // Another level from the next new game on (the debug view's level jump); saved at once.
  void JumpToLevel(int index);
  void SetScore(int score, int multiple);
  void SaveScore();
  // Raises the multiplier of an award already booked to `multiple` and books the difference.
  void RaiseMultiple(int multiple);
  void SaveDiamond();
  // Whether the chosen tool opens the current door; false with no tool (or no door).
  bool IsWeaponOk() const;
  // The door config at a position of the level's door list; nullptr outside the list.
  std::shared_ptr<const DoorConfigData> GetDoor(int index) const;

 private:
  static int GetLevelIndex();
  static int GetDiamond();
  static void SaveLevelIndex(int index);

  std::shared_ptr<const LevelConfigData> curLevelConfig;
  std::shared_ptr<const WeaponConfigData> currWeaponCfg;
  bool passBooked = false;  // the current level's pass is saved; LevelFinish has yet to move on
};
