// The enumerations the whole game shares. Their values are stored in the config tables and
// compared across the game, so they never change.
#pragma once

enum class EDoorType : int {
  Wood_Door = 1,
  Glass_Door = 2,
  Brick_Wall = 3,
  Security_Door = 4,
  Password_Door = 5,
};
// The highest door type: the config tables' checks take 1 to this. What each kind brings with
// it stands in the door kind table (game/model/DoorKinds).
constexpr EDoorType kLastDoorType = EDoorType::Password_Door;

enum class EWeaponType : int {
  None = 0,
  Flamethrower = 1,
  AXE = 2,
  Hammer = 3,
  LockPick = 4,
  IPad = 5,
  Diamond = 6,
};

// How the player's operation results become damage on a door.
enum class EDamageType : int {
  FireDot = 1,           // a fire ticking every interval; its damage follows the aligning result
  SingleBySpeed = 2,     // single hits that land sooner the faster the tap result
  SignleByStrength = 3,  // single hits whose damage is the tap result
  WaitForResult = 4,     // one hit once the lock or the password is solved
};

enum class ETeam : int {
  Player = 0,
  Npc = 1,
};

// A role's animation posture.
enum class ERoleState : int {
  Idle = 0,
  Walk = 1,
  Doubt = 2,
  Attack = 3,
};
