// The wood door with two fire sizes: the big fire while the fire burns at the damage it was
// started with (or more), the small one below it. It vanishes 0.2 s after the last tick, and a
// forced opening makes it vanish at once.
#pragma once
#include "game/track/DoorBase.h"

class WoodDoor2 : public DoorBase {
 public:
  platform::Ref<platform::SceneObject> goDoor;          // "Door_Wood_002"
  platform::Ref<platform::SceneObject> goEffect_big;    // "Effect/Effects_fire2"
  platform::Ref<platform::SceneObject> goEffect_small;  // "Effect/Effects_fire2_1"

  void SetDotHurt(float intelval, float damage) override;
  void ChangeDamage(float damage) override;
  void ForceOpenDoor() override;

 protected:
  void Init() override;
  void OnDotHurt() override;

 private:
  void ShowFire(bool big);
  platform::Routine BreakDoor(float delay);

  float firstDamage = 0;
};
