// The win award's arithmetic.
#include "game/model/LevelAward.h"

#include <algorithm>

// With a base of 10 and a step of 5, level 11 earns 12; a step below 1 counts as 1, which avoids
// dividing by zero.
int LevelAward::Base(const TuningValues& tuning, int levelIndex) {
  const int step = std::max(1, tuning.AwardLevelStep);
  return tuning.AwardBase + (std::max(1, levelIndex) - 1) / step;
}

int LevelAward::Score(const TuningValues& tuning, int levelIndex, int topResultDoors) {
  return Base(tuning, levelIndex) + tuning.AwardTopDoorBonus * std::max(0, topResultDoors);
}
