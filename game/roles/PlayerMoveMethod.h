// How a step of the role's movement approaches its target.
#pragma once

enum class PlayerMoveMethod : int {
  SetPos = 0,
  Translate = 1,
  Lerp = 2,
  Slerp = 3,
  MoveTowards = 4,
  SmoothDamp = 5,
};
