// Crack stages and the shatter of the glass door.
#include "game/track/GlassDoor.h"

#include <algorithm>
#include <cmath>

#include "game/model/DoorSounds.h"
#include "game/track/DoorChildren.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

// Splits each hit into two timed tracks that share one delay: DoorBase takes the hit points while
// a routine here shows a crack or the shatter. Init runs from DoorBase's first frame and gathers
// what those routines use: the overlay and its material, the two effects and the parts to hide.
// SetDoorParts comes last because its list copies goBroke, which must be found by then.
void GlassDoor::Init() {
  if (brokeTexture.empty())
    platform::Log::Error("door '" + GetSceneObject().Name() + "' has no crack textures; its hits show no cracks");
  partition = brokeTexture.empty() ? 1 : 1.0f / static_cast<float>(brokeTexture.size());
  goBroke = FindDoorPart(*this, "broke");
  if (platform::SceneObject* broke = goBroke.Get())
    if (auto* renderer = broke->GetComponent<platform::MeshRenderer>()) brokeMat = renderer->GetMaterial();
  SetPartActive(goBroke, false);
  goEffect = FindDoorPart(*this, "Effect");
  goHitEffect = FindDoorPart(*this, "HitEffect");
  SetPartActive(goEffect, false);
  SetPartActive(goHitEffect, false);
  SetDoorParts();
}

void GlassDoor::SetDoorParts() { doorParts = {goBroke, FindDoorPart(*this, "Door_Glass_002")}; }

// The stage comes from the hit points at the time of the call: hits still pending are not
// counted, so two quick hits can crack to the same stage.
void GlassDoor::SetSingleHurt(float delay, float damage) {
  DoorBase::SetSingleHurt(delay, damage);
  float remaining = Hp - damage;
  if (remaining <= 0) {
    StartRoutine(Shatter(delay, true));
    return;
  }
  // With FullHp 100, four textures (partition 0.25) and 70 left, lost is 0.3 and 0.3 / 0.25 floors
  // to stage 1. The cap at `last` keeps the index inside the list.
  const float lost = FullHp > 0 ? std::clamp((FullHp - remaining) / FullHp, 0.0f, 1.0f) : 0.0f;
  const int last = std::max(0, static_cast<int>(brokeTexture.size()) - 1);
  StartRoutine(Crack(delay, std::min(static_cast<int>(std::floor(lost / partition)), last)));
}

platform::Routine GlassDoor::Crack(float delay, int stage) {
  co_await platform::WaitForSeconds{delay};
  PlayDoorSound(DoorHitSound(doorType, stage), teamType);
  SetPartActive(goHitEffect, false);  // off and on again, so the hit effect starts over
  SetPartActive(goHitEffect, true);
  if (brokeMat && stage < static_cast<int>(brokeTexture.size())) brokeMat->SetMainTexture(brokeTexture[stage]);
  if (platform::SceneObject* broke = goBroke.Get(); broke && !broke->ActiveSelf()) broke->SetActive(true);
}

platform::Routine GlassDoor::Shatter(float delay, bool heard) {
  co_await platform::WaitForSeconds{delay};
  if (heard) PlayDoorSound(DoorSoundsOf(doorType).end, teamType);
  for (auto& part : doorParts) SetPartActive(part, false);
  SetPartActive(goEffect, true);
}

void GlassDoor::ForceOpenDoor() {
  if (Hp <= 0) return;
  // Drops pending hits and cracks, so none of them can bring the overlay back after the parts are
  // hidden.
  StopAllRoutines();
  StartRoutine(Shatter(0, false));
}

std::shared_ptr<platform::Texture> GlassDoor::CurrentCrack() const {
  platform::SceneObject* broke = goBroke.Get();
  // The overlay's material may hold a texture before any hit, so only a visible overlay counts as
  // a crack.
  return brokeMat && broke && broke->ActiveSelf() ? brokeMat->MainTexture() : nullptr;
}

void GlassDoor::ReadFields(const platform::FieldReader& f) {
  DoorBase::ReadFields(f);
  f.Read("brokeTexture", brokeTexture);
}
