// The moments of a game a picture can be taken of (--shoot NAME=FILE), by the names the runner
// takes: the start panel, the weapon choice, each operation, the race, the win and lose panels,
// and an ad's full-screen card.
#pragma once
#include <array>
#include <optional>
#include <string_view>

enum class ShotMoment { Start, Weapons, Aligning, Speed, Strength, Lock, Password, Race, Win, Lose, Advert };

struct ShotMomentName {
  ShotMoment moment;
  std::string_view name;
};

inline constexpr std::array<ShotMomentName, 11> kShotMomentNames{{
    {ShotMoment::Start, "start"},
    {ShotMoment::Weapons, "weapons"},
    {ShotMoment::Aligning, "aligning"},
    {ShotMoment::Speed, "speed"},
    {ShotMoment::Strength, "strength"},
    {ShotMoment::Lock, "lock"},
    {ShotMoment::Password, "password"},
    {ShotMoment::Race, "race"},
    {ShotMoment::Win, "win"},
    {ShotMoment::Lose, "lose"},
    {ShotMoment::Advert, "advert"},
}};

inline std::optional<ShotMoment> ShotMomentByName(std::string_view name) {
  for (const ShotMomentName& m : kShotMomentNames)
    if (m.name == name) return m.moment;
  return std::nullopt;
}

inline std::string_view NameOf(ShotMoment moment) {
  for (const ShotMomentName& m : kShotMomentNames)
    if (m.moment == moment) return m.name;
  return {};
}
