// The brick wall: cracks and shatters like the glass door; only its parts differ.
#pragma once
#include "game/track/GlassDoor.h"

class BrickDoor : public GlassDoor {
 protected:
  void SetDoorParts() override;
};
