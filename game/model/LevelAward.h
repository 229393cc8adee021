// The diamonds a won level is worth before any multiplier: a base that grows slowly with the
// level index, plus a bonus for each door the player broke with a top result.
#pragma once
#include "game/model/SimpleConfig.h"

struct LevelAward {
  static int Base(const TuningValues& tuning, int levelIndex);
  static int Score(const TuningValues& tuning, int levelIndex, int topResultDoors);
};
