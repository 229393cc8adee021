// The burning wood door.
#include "game/track/WoodDoor.h"

#include "game/model/DoorSounds.h"
#include "game/track/DoorChildren.h"
#include "game/track/WoodDoorParticle.h"
#include "platform/assets/FieldReader.h"
#include "platform/particles/ParticleSystem.h"

namespace {
// Seconds the burnt door stays visible after the tick that finishes it.
constexpr float kVanishDelay = 0.2f;
}

void WoodDoor::Init() {
  goDoor = FindDoorPart(*this, "Door_Wood_002");
  goEffect = FindDoorPart(*this, "Effect");
  for (WoodDoorParticle* p : GetSceneObject().GetComponentsInChildren<WoodDoorParticle>(true))
    WoodDoorParticles.push_back(p);
  platform::SceneObject* effect = goEffect.Get();
  if (auto* fire = effect ? effect->GetComponentInChildren<platform::ParticleSystem>(true) : nullptr) {
    // The fire gets its starting shape and rate while setting up, before the first tick makes the
    // effect visible.
    fire->shape.scale = scale1;
    fire->emission.rateOverTimeMultiplier = RateOverTime1;
  }
  SetPartActive(goEffect, false);
}

void WoodDoor::OnDotHurt() {
  const DoorSoundSet& sounds = DoorSoundsOf(doorType);
  // Init hid the effect, so its being inactive marks the first tick, and the first-damage sound
  // plays only then.
  if (platform::SceneObject* effect = goEffect.Get(); effect && !effect->ActiveSelf()) {
    effect->SetActive(true);
    PlayDoorSound(sounds.firstDamage, teamType);
  }
  PlayDoorSound(Hp > 0 ? DoorHitSound(doorType, 0) : sounds.end, teamType);
  // Share of hit points burnt: 75 of 100 left gives 0.25. Hp is not clamped yet, so a last tick
  // that overshoots to -5 gives 1.05.
  float rate = 1 - Hp / FullHp;
  for (auto& p : WoodDoorParticles)
    if (WoodDoorParticle* fire = p.Get()) fire->SetValue(rate);
  // Only the hiding waits; DoorBase raises OnDoorBreak right after this method returns.
  if (Hp <= 0) StartRoutine(BreakDoor(kVanishDelay));
}

platform::Routine WoodDoor::BreakDoor(float delay) {
  co_await platform::WaitForSeconds{delay};
  SetPartActive(goDoor, false);
  SetPartActive(goEffect, false);
}

void WoodDoor::ReadFields(const platform::FieldReader& f) {
  DoorBase::ReadFields(f);
  f.Read("RateOverTime1", RateOverTime1);
  f.Read("RateOverTime2", RateOverTime2);
  f.Read("scale1", scale1);
  f.Read("scale2", scale2);
}
