// The moments of a game a picture can be taken of (--shoot NAME=FILE), by the names the runner
// takes: the start panel, the weapon choice, each operation standing in place (named in the door
// kind table), the race, the rival first at the end (its line up and the view on it), the win and
// lose panels, an ad's full-screen card and the shop.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/DoorKinds.h"

enum class ShotMoment { Start, Weapons, Operation, Race, Rival, Win, Lose, Advert, Shop };

struct Shot {
  ShotMoment moment;
  EOperation operation = EOperation::None;  // the operation of an Operation moment
};

std::optional<Shot> ShotMomentByName(std::string_view name);
// Every moment's name, in the order the help lists them.
std::vector<std::string> ShotMomentNames();
