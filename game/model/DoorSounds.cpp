// A door kind's sounds, from the door kind table, and how the rival's are heard.
#include "game/model/DoorSounds.h"

#include <algorithm>

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/DoorKinds.h"

namespace {

// Finds a door kind's sounds in the door kind table and plays them, the rival's at 0.45 of the
// volume and panned left.
constexpr float kRivalVolume = 0.45f;
constexpr float kRivalPan = -0.6f;

}  // namespace

const DoorSoundSet& DoorSoundsOf(EDoorType doorType) {
  // Static, so the returned reference stays valid for a kind the table lacks.
  static const DoorSoundSet none;
  const DoorKind* kind = DoorKinds::Of(doorType);
  return kind ? kind->sounds : none;
}

const char* DoorHitSound(EDoorType doorType, int stage) {
  const std::vector<const char*>& hits = DoorSoundsOf(doorType).hits;
  if (hits.empty()) return nullptr;
  // With three hits, stage 5 plays index 2 and stage -1 index 0.
  return hits[static_cast<size_t>(std::clamp(stage, 0, static_cast<int>(hits.size()) - 1))];
}

void PlayDoorSound(const char* name, ETeam team) {
  if (!name) return;
  const bool rival = team == ETeam::Npc;
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(name, rival ? kRivalVolume : 1.0f, rival ? kRivalPan : 0.0f);
}
