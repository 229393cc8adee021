// Which table files the game reads at start-up, in reading order, and the reader each file's
// bytes go to. The general-values table is not read.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "game/config/tables/OrderedMap.h"

using DataInitFunc = void (*)(std::span<const std::uint8_t> buf);

class DataInitTab {
 public:
  // "DamageConfig", "DoorConfig", "LevelConfig", "WeaponConfig", "Language", "OutfitConfig", each
  // to its manager's InitData.
  static const OrderedMap<std::string, DataInitFunc> dataInitFuncTab;
};
