// The security door's opening.
#include "game/track/IronDoor.h"

#include "game/model/DoorSounds.h"
#include "platform/anim/Animator.h"

// Pairs DoorBase's delayed hit with an opening on the same delay whenever that hit would use up
// the current hit points.
void IronDoor::Init() { doorAnimator = GetComponent<platform::Animator>(); }

void IronDoor::SetSingleHurt(float delay, float damage) {
  DoorBase::SetSingleHurt(delay, damage);
  if (Hp - damage <= 0) StartRoutine(Open(delay, true));
}

void IronDoor::ForceOpenDoor() {
  if (Hp <= 0) return;
  // Cancels a pending Open too, which would otherwise restart the animation and play the sound.
  StopAllRoutines();
  StartRoutine(Open(0, false));
}

platform::Routine IronDoor::Open(float delay, bool heard) {
  co_await platform::WaitForSeconds{delay};
  if (heard) PlayDoorSound(DoorSoundsOf(doorType).end, teamType);
  if (platform::Animator* animator = doorAnimator.Get()) animator->CrossFade("open", 0);
}
