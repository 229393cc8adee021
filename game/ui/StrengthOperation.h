// The brick wall's gauge: the glass door's needle and zones, with hit damages 20, 50, 100, 50, 20
// as results and a rest of the door's interval plus 0.1 s after every tap.
#pragma once
#include "game/ui/SpeedOperation2.h"

class StrengthOperation : public SpeedOperation2 {
 protected:
  void SetValues() override { speeds = {20, 50, 100, 50, 20}; }
  platform::Routine DealyBeat(int speed) override;
};
