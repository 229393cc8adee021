// The timing model of one race, worked out from the game's rules rather than played frame by
// frame: the rival's time at a door (thinking, then breaking the door on the damage table's
// timers), a player's time at a door for a given way of playing, the open wait, the walk
// between doors at each role's road speed, and the player's speed boost after every door.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/config/DamageConfigDataMgr.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/LevelConfigData.h"
#include "game/model/HumanPlay.h"

// How a person plays: when the fitting tool is in hand and how well the door's operation goes.
struct PlayerProfile {
  std::string_view name;
  float choiceSeconds;    // after reaching the door until the fitting tool is chosen (0: chosen on the way)
  float firstTapSeconds;  // from the gauge being armed to the first tap
  float tapReaction;      // from the gauge re-arming to the next tap
  int speedResult;        // what each tap on the glass door's speed gauge gives (1, 2 or 3)
  int strengthResult;     // what each tap on the brick wall's strength gauge gives (20, 50 or 100)
  bool holdsDial;         // keeps the wood door's dial upright, or lets it drift
  float lockSeconds;      // turning the security door's lock upright
  float wheelSeconds;     // scrolling one password wheel to its digit
};

// Picks the tool on the way, holds the dial, taps the gauges' best zone at once.
inline constexpr PlayerProfile kGoodPlayer{"good", 0.0f, 0.5f, 0.05f, 3, 100, true, 1.0f, 0.8f};
// Waits to reach the door before choosing, lets the dial drift, taps late and off-centre.
inline constexpr PlayerProfile kSlowPlayer{"slow", 3.0f, 0.8f, 0.5f, 1, 20, false, 3.0f, 2.0f};

// A person as the human bot plays (game/model/HumanPlay.h): picks the tool on the way, reacts
// after its mean reaction, taps a gauge's centre as the needle comes round again (a sweep takes a
// second), and flicks each wheel the shorter way, a digit at a time (2.8 digits on average).
inline constexpr float kGaugeSweepSeconds = 1.0f;
inline constexpr float kWheelDigits = 25.0f / 9.0f;
inline constexpr PlayerProfile kHumanPlayer{
    "human",
    0.0f,
    HumanPlay::MeanReaction() + kGaugeSweepSeconds / 2,
    kGaugeSweepSeconds,
    3,
    100,
    true,
    HumanPlay::MeanReaction() + HumanPlay::TurnSeconds,
    kWheelDigits*(HumanPlay::FlickSeconds + HumanPlay::MeanReaction()) + HumanPlay::MeanReaction()};

struct RivalTimes {
  double min = 0, mean = 0, max = 0;
};

struct LevelTimes {
  RivalTimes rival;
  double good = 0;
  double slow = 0;
};

class RaceModel {
 public:
  RaceModel(const DoorConfigDataMgr& doors, const DamageConfigDataMgr& damage) : doors_(doors), damage_(damage) {}

  // Seconds from the rival's first swing (after its thinking time) to the door's break.
  std::optional<double> RivalBreakSeconds(EDoorType door) const;
  // Seconds from the player's contact with the door to its break.
  std::optional<double> PlayerBreakSeconds(EDoorType door, const PlayerProfile& player) const;
  // Finishing times of a level, from the start signal to the end point; empty with `problem`
  // set when a door of the level has no door or damage row, or cannot be broken.
  std::optional<LevelTimes> Level(const LevelConfigData& level, std::string& problem) const;

 private:
  std::optional<double> PlayerTaps(const DamageConfigData& damage, int hp, const PlayerProfile& player,
                                   bool strengthGauge) const;
  double PlayerFire(const DamageConfigData& damage, int hp, const PlayerProfile& player) const;
  double PlayerSolve(const DamageConfigData& damage, int hp, const PlayerProfile& player, bool lock) const;

  const DoorConfigDataMgr& doors_;
  const DamageConfigDataMgr& damage_;
};
