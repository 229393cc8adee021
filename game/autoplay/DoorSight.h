// What the player's eyes tell the bot about the road: the next door standing on the player's
// road, and which of the offered tool icons opens it (the tools' icons and doors as the weapon
// table gives them, which a player learns from the first levels).
#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/config/ConfigEnums.h"

namespace DoorSight {

// The nearest unbroken door ahead of the player's role; empty past the last door.
std::optional<EDoorType> NextPlayerDoor();
// The button (0 to 2) whose icon is the tool for `door`; empty when none of them is.
std::optional<int> FittingIcon(const std::array<std::string, 3>& icons, EDoorType door);

}  // namespace DoorSight
