// The phases' music and stings.
#include "game/flow/FlowSounds.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/SoundNames.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"

namespace FlowSounds {
namespace {

qlFW::SoundVibrationManager& Sounds() { return qlFW::SoundVibrationManager::Instance(); }

// Whatever music was asked for last comes back to full volume: a race started meanwhile keeps
// its own loop.
platform::Routine MusicBackUp() {
  co_await platform::WaitForSeconds{kStingSeconds};
  Sounds().PlayerLastMusic();
}

}  // namespace

void Menu() { Sounds().PlayerMusic(SoundNames::MenuMusic); }

void Race() {
  Sounds().PlaySoundOneShot(SoundNames::StartCue);
  Sounds().PlayerMusic(SoundNames::RaceMusic);
}

void Sting(const char* sting, platform::Component& host) {
  Sounds().PlayerMusic(SoundNames::MenuMusic, kDuckedMusicVolume);
  Sounds().PlaySoundOneShot(sting);
  platform::RoutineScheduler::Current().Start(host, MusicBackUp(), "MusicBackUp");
}

}  // namespace FlowSounds
