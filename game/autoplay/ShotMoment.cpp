// The picture moments by name: the fixed ones and one for each operation.
#include "game/autoplay/ShotMoment.h"

#include <array>

namespace {

// Holds only moments that need no second value; an operation's moment also needs its EOperation,
// so those names come from DoorKinds::Operations() instead.
struct NamedMoment {
  ShotMoment moment;
  std::string_view name;
};

// The operations' moments come between the weapon choice and the race.
constexpr std::array<NamedMoment, 2> kBefore{{{ShotMoment::Start, "start"}, {ShotMoment::Weapons, "weapons"}}};
constexpr std::array<NamedMoment, 6> kAfter{{{ShotMoment::Race, "race"},
                                             {ShotMoment::Rival, "rival"},
                                             {ShotMoment::Win, "win"},
                                             {ShotMoment::Lose, "lose"},
                                             {ShotMoment::Advert, "advert"},
                                             {ShotMoment::Shop, "shop"}}};

}  // namespace

// The match is exact, so "Start" finds nothing while "start" does. "race" passes the first array
// and the operations, then returns Race with the operation left at None. Were two entries to share
// a name, the one searched first would win.
std::optional<Shot> ShotMomentByName(std::string_view name) {
  for (const NamedMoment& m : kBefore)
    if (m.name == name) return Shot{m.moment};
  for (const OperationKind& operation : DoorKinds::Operations())
    if (operation.shot == name) return Shot{ShotMoment::Operation, operation.operation};
  for (const NamedMoment& m : kAfter)
    if (m.name == name) return Shot{m.moment};
  return std::nullopt;
}

// Walks the same three sources in the same order as ShotMomentByName, so each listed name can be
// looked up there. emplace_back is needed for the fixed names because a string_view converts to
// std::string only explicitly.
std::vector<std::string> ShotMomentNames() {
  std::vector<std::string> names;
  for (const NamedMoment& m : kBefore) names.emplace_back(m.name);
  for (const OperationKind& operation : DoorKinds::Operations()) names.emplace_back(operation.shot);
  for (const NamedMoment& m : kAfter) names.emplace_back(m.name);
  return names;
}
