// What the player's eyes tell the bot about the road: the door the player's role faces next (the
// one the weapon offer is made for), and which of the offered tool icons opens it (the tools' icons and doors as the weapon
// table gives them, which a player learns from the first levels).
#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/config/ConfigEnums.h"

namespace DoorSight {

// The door the player's role faces (after the last one breaks, still the last); empty before a
// level is laid out.
std::optional<EDoorType> NextPlayerDoor();
// The button (0 to 2) whose icon is the tool for `door`; empty when none of them is.
std::optional<int> FittingIcon(const std::array<std::string, 3>& icons, EDoorType door);

}  // namespace DoorSight
