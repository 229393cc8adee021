// Progress through the levels, saved in the preference store.
#include "game/model/LevelModel.h"

#include <algorithm>

#include "game/config/DoorConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/model/GameDataRecorder.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

// Keeps the saved level index and diamonds together with the state of the level being played. A
// win is booked in two steps: LevelPassed saves the next index, and LevelFinish later raises
// LevelIndex, with passBooked preventing a second save in between. LevelFinish and JumpToLevel
// leave curLevelConfig alone, so LevelDataInit must run before GetDoor answers for the new level.
LevelModel::LevelModel() { LevelDataInit(); }

void LevelModel::LevelDataInit() {
  LevelIndex = GetLevelIndex();
  diamond = GetDiamond();
  // A level the table lacks is logged by the table, which knows why.
  auto levels = GameConfig::Get<LevelConfigDataMgr>();
  if (!levels)
    platform::Log::Error("level " + std::to_string(LevelIndex) + " has no level config: the level table is not loaded");
  curLevelConfig = levels ? levels->GetLevelConfig(LevelIndex) : nullptr;
}

void LevelModel::LevelStart() {
  // A replay is reported only when the level begun is the very one that failed.
  if (isFailLevel && LevelIndex == FailLevelId)
    GameDataRecorder::Instance().LevelRestart(LevelIndex);
  else
    GameDataRecorder::Instance().LevelStart(LevelIndex);
  Score = 0;
  Multiple = 1;
  TopResultDoors = 0;
  LevelProgress = 0;
}

void LevelModel::LevelPassed() {
  if (passBooked) return;
  passBooked = true;
  // Only the saved index moves here: after level 4 is won the store holds 5 while LevelIndex stays
  // 4.
  SaveLevelIndex(LevelIndex + 1);
}

void LevelModel::LevelFinish() {
  // This must come before the increment, or an unbooked win of level 4 would save 6.
  LevelPassed();
  passBooked = false;
  FailLevelId = 0;
  isFailLevel = false;
  ++LevelIndex;
  GameDataRecorder::Instance().levelPassTimeData.Send();
}

void LevelModel::LevelFailed() {
  isFailLevel = true;
  FailLevelId = LevelIndex;
  GameDataRecorder::Instance().LevelFail(LevelIndex);
}

void LevelModel::JumpToLevel(int index) {
  LevelIndex = std::max(1, index);
  SaveLevelIndex(LevelIndex);
  // A mark left over from the level before would make the next LevelPassed return without saving.
  passBooked = false;
  isFailLevel = false;
  FailLevelId = 0;
}

void LevelModel::SetScore(int score, int multiple) {
  Score = score;
  Multiple = multiple;
}

void LevelModel::SaveScore() {
  // Each call adds the award again, so call it once per win and before RaiseMultiple.
  diamond += Score * Multiple;
  SaveDiamond();
}

void LevelModel::RaiseMultiple(int multiple) {
  if (multiple <= Multiple) return;
  // A score of 12 booked at 1 and raised to 3 adds 24, making 36 in all; repeating the same
  // multiple adds nothing.
  diamond += Score * (multiple - Multiple);
  Multiple = multiple;
  SaveDiamond();
}

void LevelModel::SaveDiamond() { platform::Prefs::SetInt(LevelDiamondKey, diamond); }

bool LevelModel::IsWeaponOk() const {
  if (!currWeaponCfg || !CurrDoorCfg) return false;
  return CurrDoorCfg->Id == currWeaponCfg->Door;
}

std::shared_ptr<const DoorConfigData> LevelModel::GetDoor(int index) const {
  if (!curLevelConfig || index < 0 || index >= curLevelConfig->Count()) {
    platform::Log::Error("level " + std::to_string(LevelIndex) + " has no door at " + std::to_string(index));
    return nullptr;
  }
  auto doors = GameConfig::Get<DoorConfigDataMgr>();
  return doors ? doors->GetConfig(static_cast<EDoorType>(curLevelConfig->Doors[static_cast<size_t>(index)])) : nullptr;
}

// A damaged save can hold an index below the first level, which has no config: the game would
// play a level without doors that the player cannot win, again and again.
int LevelModel::GetLevelIndex() {
  const int stored = platform::Prefs::GetInt(levelIndexKey, 1);
  if (stored >= 1) return stored;
  platform::Log::Warning("saved level index " + std::to_string(stored) + " is below 1; level 1 is played");
  return 1;
}

int LevelModel::GetDiamond() { return platform::Prefs::GetInt(LevelDiamondKey, 0); }

void LevelModel::SaveLevelIndex(int index) { platform::Prefs::SetInt(levelIndexKey, index); }
