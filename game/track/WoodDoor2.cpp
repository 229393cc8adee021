// The wood door with the big and the small fire.
#include "game/track/WoodDoor2.h"

#include "game/track/DoorChildren.h"

// Switches a door between two fire objects, of which ShowFire keeps exactly one active while it
// burns. SetDotHurt starts with the big one, ChangeDamage picks again, and BreakDoor hides both
// along with the door.
void WoodDoor2::Init() {
  goDoor = FindDoorPart(*this, "Door_Wood_002");
  goEffect_big = FindDoorPart(*this, "Effect/Effects_fire2");
  goEffect_small = FindDoorPart(*this, "Effect/Effects_fire2_1");
  SetPartActive(goEffect_big, false);
  SetPartActive(goEffect_small, false);
}

void WoodDoor2::SetDotHurt(float intelval, float damage) {
  DoorBase::SetDotHurt(intelval, damage);
  // Kept as the yardstick for ChangeDamage: started at 10, a change to 4 shows the small fire and
  // a return to 10 the big one.
  firstDamage = damage;
  ShowFire(true);
}

void WoodDoor2::ChangeDamage(float damage) {
  this->damage = damage;
  ShowFire(damage >= firstDamage);
}

void WoodDoor2::ShowFire(bool big) {
  SetPartActive(goEffect_big, big);
  SetPartActive(goEffect_small, !big);
}

void WoodDoor2::OnDotHurt() {
  if (Hp <= 0) StartRoutine(BreakDoor(0.2f));
}

void WoodDoor2::ForceOpenDoor() {
  // At zero Hp the last tick has already started BreakDoor, so a second one is not needed.
  if (Hp <= 0) return;
  StopAllRoutines();
  StartRoutine(BreakDoor(0));
}

platform::Routine WoodDoor2::BreakDoor(float delay) {
  co_await platform::WaitForSeconds{delay};
  SetPartActive(goDoor, false);
  SetPartActive(goEffect_big, false);
  SetPartActive(goEffect_small, false);
}
