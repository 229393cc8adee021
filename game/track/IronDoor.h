// The security door: it swings open by its "open" animation when the hit that takes it to 0
// lands, or at once when opened by force.
#pragma once
#include "game/track/DoorBase.h"

namespace platform {
class Animator;
}

class IronDoor : public DoorBase {
 public:
  void SetSingleHurt(float delay, float damage) override;
  void ForceOpenDoor() override;

 protected:
  void Init() override;

 private:
  // `heard`: the door's opening sound plays (not when the race's end opens what is left).
  platform::Routine Open(float delay, bool heard);

  platform::Ref<platform::Animator> doorAnimator;  // on the door's own object
};
