// The game's tuning numbers in one place: the defaults of the tuning component (road lengths,
// door spacing, the rival's thinking time, the speed boost, the win award and the win panel's
// diamond cap) and
// the road speeds of the two roles. The level balance tool (tools/levelsim) plays the levels
// with these same numbers, so a change here shows up in its table (docs/levels.md).
#pragma once

struct TuningDefaults {
  static constexpr int ShowWinDiamondMax = 20;
  static constexpr int AwardBase = 10;             // diamonds for winning the first level
  static constexpr int AwardLevelStep = 3;         // the base grows by one every this many levels
  static constexpr int AwardTopDoorBonus = 5;      // for each door broken with a top result
  static constexpr float RoadStartLength = 16;     // length of each road's start section
  static constexpr float RoadEndLength = 12;       // length of each road's end section
  static constexpr float FirstSectionLength = 25;  // start line to the first door
  static constexpr float DoorSpcing = 30;          // between consecutive doors
  static constexpr float NpcWaitMin = 3;           // the rival's shortest thinking time at a door, seconds
  static constexpr float NpcWaitMax = 5;           // its longest
  static constexpr float SpeedUpSeconds = 2;       // the player's boost after a door, seconds
  static constexpr float SpeedUpMultiple = 2;      // and its speed factor
  static constexpr float PlayerMoveSpeed = 5;      // road speed of the player's role, units per second
  static constexpr float NpcMoveSpeed = 6.5f;      // road speed of the rival, units per second
};
