// The race timings, with the operations' and the rival's own timings (game/model/OperationTimings.h).
#include "RaceModel.h"

#include <cmath>

#include "game/config/TuningDefaults.h"
#include "game/model/DoorKinds.h"
#include "game/model/OperationTimings.h"

namespace {

using T = OperationTimings;

// Works out finishing times by formula from the door, damage and tuning values. Level adds up
// walking, breaking and open-wait times door by door, taking the break times from
// RivalBreakSeconds and PlayerBreakSeconds. The latter picks a calculation by the door's
// operation: fire ticks, gauge taps, or solving a lock or password. An empty optional means that a
// table row is missing or that operation and damage type do not fit, and it travels up until Level
// gives up on the whole level.
constexpr double kFrame = 1.0 / 60.0;
// A dial left alone drifts out of its window from 3 degrees.
constexpr double kDialLeaveSeconds = (T::DialAlignedDegrees - 3) * T::DialDriftSecondsPerDegree;

// Rounds up, as a partly needed hit is still a whole hit: 100 hp at 30 damage takes 4. The small
// subtraction stops floating-point noise such as 5.0000000001 from becoming 6.
int HitsFor(int hp, double damage) { return static_cast<int>(std::ceil(hp / damage - 1e-9)); }

// The fire ticks in frame steps: the k-th tick lands on the first frame at or after k intervals.
double FireTick(int k, double interval) { return std::ceil(k * interval / kFrame - 1e-6) * kFrame; }

// The walk after a door: the boost first, then the normal speed.
double BoostedWalk(double length) {
  const double boostSpeed = TuningDefaults::PlayerMoveSpeed * TuningDefaults::SpeedUpMultiple;
  const double boostLength = boostSpeed * TuningDefaults::SpeedUpSeconds;
  // A short walk ends while the boost still lasts. Otherwise, at speed 5 doubled for 1 second, the
  // boost covers 10 and a length of 25 takes 1 + 15 / 5 = 4 seconds.
  if (length <= boostLength) return length / boostSpeed;
  return TuningDefaults::SpeedUpSeconds + (length - boostLength) / TuningDefaults::PlayerMoveSpeed;
}

}  // namespace

std::optional<double> RaceModel::RivalBreakSeconds(EDoorType door) const {
  auto config = doors_.GetConfig(door);
  auto damage = damage_.GetConfig(door);
  if (!config || !damage) return std::nullopt;
  const double interval = damage->Interval;
  // The rival works against NpcHp, the player against Hp, so the same door can need a different
  // number of hits.
  const int n = HitsFor(config->NpcHp, damage->Damage);
  switch (damage->DamageType) {
    // The break falls on the n-th tick, rounded up to a frame: with an interval of 0.11 the first
    // tick is due at 6.6 frames and lands on frame 7.
    case EDamageType::FireDot: return FireTick(n, interval);
    case EDamageType::SingleBySpeed: {
      const double hit = interval / T::RivalTapSpeed;
      // Pauses fall between swings, so three hits cost three hit times and two pauses.
      return (n - 1) * (hit + T::RivalSwingPause) + hit;
    }
    case EDamageType::SignleByStrength: return (n - 1) * (interval + T::RivalSwingPause) + interval;
    // This takes one interval more than there are hits, so a single hit breaks the door after two.
    case EDamageType::WaitForResult: return (n + 1) * interval;
  }
  return std::nullopt;
}

double RaceModel::PlayerFire(const DamageConfigData& damage, int hp, const PlayerProfile& player) const {
  // Aligned at the start, so the fire burns at Damage until the dial first leaves its window.
  const double leaves = player.holdsDial ? INFINITY : T::SlideSeconds + kDialLeaveSeconds;
  // The second entry of Damages is the rate once the dial has drifted out; a row without one burns
  // at Damage throughout.
  const double drifting = damage.Damages.size() > 1 ? damage.Damages[1] : damage.Damage;
  double left = hp;
  int k = 0;
  // Ticks are counted one by one because the damage can change midway. With 100 hp, 30 aligned and
  // 10 drifting, and the dial leaving after the second tick, 40 hp remain and need four more
  // ticks, so k ends at 6. For a player who holds the dial, the infinite leaving time keeps the
  // comparison false.
  while (left > 0) {
    ++k;
    left -= FireTick(k, damage.Interval) >= leaves ? drifting : damage.Damage;
  }
  // Ticks and drift are both timed from the choice of the tool, so the choosing time is added once
  // at the end.
  return player.choiceSeconds + FireTick(k, damage.Interval);
}

std::optional<double> RaceModel::PlayerTaps(const DamageConfigData& damage, int hp, const PlayerProfile& player,
                                            bool strengthGauge) const {
  const double interval = damage.Interval;
  const int result = strengthGauge ? player.strengthResult : player.speedResult;
  double hitDelay = 0, hitDamage = 0;
  // The result means different things here. On a speed row it divides the interval and the damage
  // stays fixed, so 0.6 seconds at result 3 is 0.2 per hit; on a strength row it is the damage
  // itself, so 120 hp at result 50 takes 3 taps.
  if (damage.DamageType == EDamageType::SingleBySpeed) {
    hitDelay = interval / result;
    hitDamage = damage.Damage;
  } else if (damage.DamageType == EDamageType::SignleByStrength) {
    hitDelay = interval;
    hitDamage = result;
  } else {
    return std::nullopt;
  }
  const double pause = (strengthGauge ? interval : interval / result) + T::GaugeRearmSeconds;
  const int taps = HitsFor(hp, hitDamage);
  const double firstTap = player.choiceSeconds + T::SlideSeconds + player.firstTapSeconds;
  // Three taps have two waits for the gauge between them; the last tap needs just its own hit
  // delay before the door breaks.
  return firstTap + (taps - 1) * (pause + player.tapReaction) + hitDelay;
}

double RaceModel::PlayerSolve(const DamageConfigData& damage, int hp, const PlayerProfile& player, bool lock) const {
  const double solve = lock ? player.lockSeconds + T::LockCheckSeconds : T::PasswordWheels * player.wheelSeconds;
  // Each solve lands one hit; a door that needs several is solved again for each.
  const int solves = HitsFor(hp, damage.Damage);
  // Choosing, sliding and the final damage interval are counted once, however many solves the door
  // needs.
  return player.choiceSeconds + T::SlideSeconds + solves * solve + damage.Interval;
}

std::optional<double> RaceModel::PlayerBreakSeconds(EDoorType door, const PlayerProfile& player) const {
  auto config = doors_.GetConfig(door);
  auto damage = damage_.GetConfig(door);
  if (!config || !damage) return std::nullopt;
  // The operation comes with the door kind; how its results hurt comes with the damage type.
  const bool fire = damage->DamageType == EDamageType::FireDot;
  const bool waits = damage->DamageType == EDamageType::WaitForResult;
  switch (DoorKinds::OperationOf(door)) {
    // Fire is the one damage type modelled for the dial, and a pairing with another type yields no
    // time. PlayerTaps makes its own check of the type.
    case EOperation::Aligning: return fire ? std::optional(PlayerFire(*damage, config->Hp, player)) : std::nullopt;
    case EOperation::Speed: return PlayerTaps(*damage, config->Hp, player, false);
    case EOperation::Strength: return PlayerTaps(*damage, config->Hp, player, true);
    case EOperation::Lock: return waits ? std::optional(PlayerSolve(*damage, config->Hp, player, true)) : std::nullopt;
    case EOperation::Password:
      return waits ? std::optional(PlayerSolve(*damage, config->Hp, player, false)) : std::nullopt;
    case EOperation::None: break;
  }
  return std::nullopt;
}

std::optional<LevelTimes> RaceModel::Level(const LevelConfigData& level, std::string& problem) const {
  const int n = level.Count();
  if (n == 0) {
    problem = "the level has no door";
    return std::nullopt;
  }
  const double first = TuningDefaults::FirstSectionLength;
  // n doors have n - 1 gaps between them. With a first section of 10, a spacing of 20 and an end
  // of 15, three doors give 10 + 40 + 15 = 65.
  const double walk = first + TuningDefaults::DoorSpcing * (n - 1) + TuningDefaults::RoadEndLength;
  LevelTimes times;
  // The rival walks at one speed, so the whole road is divided at once. The players' road is added
  // section by section, because a boost follows each door and the first section has none.
  double rivalBase = walk / TuningDefaults::NpcMoveSpeed;
  times.good = times.slow = first / TuningDefaults::PlayerMoveSpeed;
  for (int i = 0; i < n; ++i) {
    const auto door = static_cast<EDoorType>(level.Doors[i]);
    auto config = doors_.GetConfig(door);
    auto rival = RivalBreakSeconds(door);
    auto good = PlayerBreakSeconds(door, kGoodPlayer);
    auto slow = PlayerBreakSeconds(door, kSlowPlayer);
    if (!config || !rival || !good || !slow) {
      problem = "door " + std::to_string(i + 1) + " (type " + std::to_string(level.Doors[i]) +
                ") has no door or damage row, or its operation cannot break it";
      return std::nullopt;
    }
    // The last door is followed by the road's end instead of another gap.
    const double after = i + 1 < n ? TuningDefaults::DoorSpcing : TuningDefaults::RoadEndLength;
    rivalBase += *rival + config->OpenWait;
    times.good += *good + config->OpenWait + BoostedWalk(after);
    times.slow += *slow + config->OpenWait + BoostedWalk(after);
  }
  // The three rival times differ just in the thinking time, taken once per door: with 4 doors and
  // waits from 1 to 3 seconds they add 4, 8 and 12.
  times.rival = {rivalBase + n * TuningDefaults::NpcWaitMin,
                 rivalBase + n * (TuningDefaults::NpcWaitMin + TuningDefaults::NpcWaitMax) / 2,
                 rivalBase + n * TuningDefaults::NpcWaitMax};
  return times;
}
