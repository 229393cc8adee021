// Every fact the game's code keeps about a door kind, in one table: the name its templates give
// it, the operation it brings up, its sounds and whether the player's blows on it shake the phone.
// The rooms read it rather than keep a list of their own: the track (template names, sounds), the
// roles (vibration), the level panel (which operation), the bots and the picture moments (by
// operation), and the balance model (how a person plays that operation). What designers tune per
// kind (its template, hit points, damage rule and tool) stands in the config tables instead.
// docs/door-kinds.md says how to add a kind.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "game/config/ConfigEnums.h"
#include "game/model/DoorSounds.h"

// The touch mini-games a door can bring up; several door kinds may share one.
enum class EOperation { None, Aligning, Speed, Strength, Lock, Password };

struct OperationKind {
  EOperation operation;
  const char* view;  // its view under the level panel's "LevelOperation"
  const char* shot;  // the picture moment (--shoot) of it standing in place
};

struct DoorKind {
  EDoorType door;
  const char* name;  // as a door template's "doorType" writes it
  EOperation operation;
  DoorSoundSet sounds;
  bool hitVibrates = false;  // each blow of the player's tool vibrates
};

namespace DoorKinds {

const std::vector<DoorKind>& All();
const DoorKind* Of(EDoorType door);
const DoorKind* Named(std::string_view name);
// The operation of a door kind; None for a kind the table lacks.
EOperation OperationOf(EDoorType door);

std::span<const OperationKind> Operations();
const OperationKind* Operation(EOperation operation);

// A kind added beside the game's own (or in place of the row of its door type), until removed: a
// kind made up by a test, to see that nothing else needs to know of it.
void Add(const DoorKind& kind);
void Remove(EDoorType door);

}  // namespace DoorKinds
