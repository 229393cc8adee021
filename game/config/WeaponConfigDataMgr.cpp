// Tool storage and the offer of three tools at a door.
#include "game/config/WeaponConfigDataMgr.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/config/RandomByConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {
// Keeps tools by Id and, in weaponDict, by the door type they open, and builds the offer at a door
// from the second index: the matching tool first, then different others drawn at random, and a
// final shuffle to mix the match in among them.
constexpr std::size_t kOfferSize = 3;

template <typename T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void WeaponConfigDataMgr::AddConfig(ValuePtr t) {
  ConfigDataMgr::AddConfig(t);
  // Read before the Set call: arguments have no fixed evaluation order, so t could already be
  // moved from when its door is read.
  const EDoorType door = t->Door;
  weaponDict.Set(door, std::move(t));
}

WeaponConfigDataMgr::ValuePtr WeaponConfigDataMgr::GetConfig(EDoorType doorType) const {
  if (const ValuePtr* tool = weaponDict.Find(doorType)) return *tool;
  throw std::out_of_range("no tool opens the door type " + std::to_string(static_cast<int>(doorType)));
}

std::vector<WeaponConfigDataMgr::ValuePtr> WeaponConfigDataMgr::GetRandomConfigs(EDoorType doorType) const {
  // Throws when no tool opens this door type, so an offer is built only around a match.
  const ValuePtr match = GetConfig(doorType);
  std::vector<ValuePtr> list = {match};
  const std::vector<int> excludedIds = {match->Exclusion};
  std::vector<ValuePtr> candidates;
  for (const auto& [door, tool] : weaponDict) {
    // Leaves out the match, already in the list, and the one tool it excludes by Id.
    if (door == doorType || Holds(excludedIds, tool->Id)) continue;
    candidates.push_back(tool);
  }

  if (candidates.size() + 1 < kOfferSize) {
    // Drawing could never fill the offer; offer what there is rather than spin for ever.
    platform::Log::Error("only " + std::to_string(candidates.size() + 1) + " tools can be offered at the door type " +
                         std::to_string(static_cast<int>(doorType)) + ": the tool table needs more tools");
    list.insert(list.end(), candidates.begin(), candidates.end());
  } else {
    platform::RandomSource random = platform::Random::NewGenerator();
    while (list.size() < kOfferSize) {
      const ValuePtr& pick = candidates[random.Range(0, static_cast<int>(candidates.size()))];
      // A repeated draw is dropped and drawn again, so no tool is offered twice; at least two
      // candidates are needed for this loop to end.
      if (!Holds(list, pick)) list.push_back(pick);
    }
  }
  RandomByConfig::ListRandom(list);
  return list;
}
