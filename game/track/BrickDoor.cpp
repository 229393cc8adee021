// The brick wall's parts.
#include "game/track/BrickDoor.h"

#include "game/track/DoorChildren.h"

void BrickDoor::SetDoorParts() { doorParts = {goBroke, FindDoorPart(*this, "Door_Brick/Door_Brick_002")}; }
