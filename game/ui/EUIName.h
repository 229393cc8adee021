// The game's panels by name, and the kinds of icon folder.
#pragma once
#include <cstdint>

enum class EUIName : int32_t {
  Undefined = 0,
  Load = 1,
  Start = 2,
  Level = 3,
  Win = 4,
  Lose = 5,
  GM = 6,
  Shop = 7,
  Pause = 8
};

enum class EIconType : int32_t { Common = 0 };
