// What each door kind sounds like: its first damage (the wood catching fire), its hits (by crack
// stage where it cracks; the wood's is its fire's crackle, one a tick) and its end (falling,
// shattering, crumbling, opening). The rival's doors are heard too, quieter and from its road's
// side of the screen (it runs on the left). Each kind's set stands in the door kind table.
#pragma once
#include <vector>

#include "game/config/ConfigEnums.h"

struct DoorSoundSet {
  const char* firstDamage = nullptr;  // nullptr: none
  std::vector<const char*> hits;      // by stage; the last one for every later stage
  const char* end = nullptr;
};

const DoorSoundSet& DoorSoundsOf(EDoorType doorType);
// The hit sound of a stage (0 first), nullptr when the kind has none.
const char* DoorHitSound(EDoorType doorType, int stage);
// Plays one of a door's sounds as heard from the player's place; a null name plays nothing.
void PlayDoorSound(const char* name, ETeam team);
