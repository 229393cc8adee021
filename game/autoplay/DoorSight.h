// What the player's eyes tell the bot about the road: the door the player's role faces next (the
// nearest door still standing on the player's road ahead of the runner, in view of the camera),
// and which of the offered tool icons opens it. Each door kind has its own look, and the tools'
// icons and doors are as the weapon table gives them: both a player learns from the first levels.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/config/ConfigEnums.h"

namespace DoorSight {

inline constexpr const char* kRunnerPath = "Player";
inline constexpr const char* kDoorsPath = "Track/PlayerDoors";

// The kind of the door the player's role faces; empty when no standing door ahead is in view.
std::optional<EDoorType> NextPlayerDoor();
// The button (0 to 2) whose icon is the tool for `door`; empty when none of them is.
std::optional<int> FittingIcon(const std::array<std::string, 3>& icons, EDoorType door);

}  // namespace DoorSight
