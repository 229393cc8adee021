// The names of the role states and of the transition kinds of the state machine. The values
// are fixed: other rooms compare them.
#pragma once
#include <string_view>

enum class EStateName : int {
  Undefined = 0,
  Idle = 1,
  Walk = 2,
  Doubt = 3,
  Doorway = 4,
  Attack = 5,
  DoorBreak = 6,
  SpeedUp = 7,
  Win = 8,
  Lose = 9,
};

enum class EStateTranslate : int {
  GoOn = 0,
  GoOnError = 1,
  GoBack = 2,
};

// The enumerator's own name, for messages ("Doorway"); "Undefined" for values outside the list.
constexpr std::string_view ToString(EStateName name) {
  switch (name) {
    case EStateName::Idle: return "Idle";
    case EStateName::Walk: return "Walk";
    case EStateName::Doubt: return "Doubt";
    case EStateName::Doorway: return "Doorway";
    case EStateName::Attack: return "Attack";
    case EStateName::DoorBreak: return "DoorBreak";
    case EStateName::SpeedUp: return "SpeedUp";
    case EStateName::Win: return "Win";
    case EStateName::Lose: return "Lose";
    case EStateName::Undefined: break;
  }
  return "Undefined";
}
