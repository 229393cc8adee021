// A person's reflexes for the human bot: reaction times and the spread of their moves around
// their aim, drawn from the bot's own random generator (seeded from the run's seed) with the
// numbers of HumanPlay. It also remembers which door kinds the person has met in this run.
#pragma once
#include <set>

#include "game/config/ConfigEnums.h"
#include "platform/core/Random.h"

class Reflexes {
 public:
  explicit Reflexes(platform::RandomSource random) : random_(random) {}

  // Seconds from seeing something to answering it; slower at a door kind not met before.
  float Reaction(bool firstMeeting);
  // The reaction drawn last (0 before the first).
  float LastReaction() const { return last_; }
  // A normal draw with this spread, kept within 2.5 spreads of the aim.
  float Error(float spread);
  // A point drawn around `aim` with this spread each way.
  platform::Vector2 Around(platform::Vector2 aim, float spread) {
    return {aim.x + Error(spread), aim.y + Error(spread)};
  }
  bool Chance(float probability) { return random_.Value() < probability; }
  // A whole number in [0, n).
  int Pick(int n) { return random_.Range(0, n); }

  bool Met(EDoorType door) const { return met_.count(door) > 0; }
  void Meet(EDoorType door) { met_.insert(door); }

 private:
  platform::RandomSource random_;
  float last_ = 0;
  std::set<EDoorType> met_;
};
