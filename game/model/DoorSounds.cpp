// The door sound table.
#include "game/model/DoorSounds.h"

#include <algorithm>
#include <map>

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/SoundNames.h"

namespace {

constexpr float kRivalVolume = 0.45f;
constexpr float kRivalPan = -0.6f;

const std::map<EDoorType, DoorSoundSet>& Table() {
  static const std::map<EDoorType, DoorSoundSet> table{
      {EDoorType::Wood_Door, {SoundNames::WoodIgnite, {SoundNames::WoodBurn}, SoundNames::WoodFall}},
      {EDoorType::Glass_Door,
       {nullptr, {SoundNames::GlassHit1, SoundNames::GlassHit2, SoundNames::GlassHit3}, SoundNames::GlassShatter}},
      {EDoorType::Brick_Wall, {nullptr, {SoundNames::BrickHit}, SoundNames::BrickCrumble}},
      {EDoorType::Security_Door, {nullptr, {}, SoundNames::SecurityOpen}},
      {EDoorType::Password_Door, {nullptr, {}, SoundNames::PasswordOpen}},
  };
  return table;
}

}  // namespace

const DoorSoundSet& DoorSoundsOf(EDoorType doorType) {
  static const DoorSoundSet none;
  auto it = Table().find(doorType);
  return it == Table().end() ? none : it->second;
}

const char* DoorHitSound(EDoorType doorType, int stage) {
  const std::vector<const char*>& hits = DoorSoundsOf(doorType).hits;
  if (hits.empty()) return nullptr;
  return hits[static_cast<size_t>(std::clamp(stage, 0, static_cast<int>(hits.size()) - 1))];
}

void PlayDoorSound(const char* name, ETeam team) {
  if (!name) return;
  const bool rival = team == ETeam::Npc;
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(name, rival ? kRivalVolume : 1.0f, rival ? kRivalPan : 0.0f);
}
