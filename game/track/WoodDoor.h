// The wood door: it burns. Its fire shows from the first tick and grows with the damage (the
// fire particle system's rate and shape, and every WoodDoorParticle of the door); 0.2 s after
// the last tick the door and its fire vanish. It cannot be opened by force.
#pragma once
#include <vector>

#include "game/track/DoorBase.h"
#include "platform/math/Vector3.h"

class WoodDoorParticle;

class WoodDoor : public DoorBase {
 public:
  // The fire's particle system starts at the low end of these ranges; the door's
  // WoodDoorParticle components carry the growth.
  float RateOverTime1 = 100;
  float RateOverTime2 = 300;
  platform::Vector3 scale1{2, 2.6f, 0.5f};
  platform::Vector3 scale2{7, 9, 1};

  platform::Ref<platform::SceneObject> goDoor;    // "Door_Wood_002"
  platform::Ref<platform::SceneObject> goEffect;  // "Effect"

  void ReadFields(const platform::FieldReader& fields);

 protected:
  void Init() override;
  void OnDotHurt() override;

 private:
  platform::Routine BreakDoor(float delay);

  std::vector<platform::Ref<WoodDoorParticle>> WoodDoorParticles;
};
