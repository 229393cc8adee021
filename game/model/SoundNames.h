// The names of the game's sounds: clips under "Audio/" (data/Resources/Audio, made by
// data-src/audio/make_sounds.py). The interface click ("UIButton") and the diamond ("diamond")
// are named by the sound manager itself; docs/sounds.md says what plays each one.
#pragma once
#include <array>

struct SoundNames {
  // interface
  static constexpr const char* MenuOpen = "menuOpen";
  static constexpr const char* MenuClose = "menuClose";
  static constexpr const char* SwitchOn = "switchOn";
  static constexpr const char* SwitchOff = "switchOff";
  // the weapon choice
  static constexpr const char* OfferSlide = "offerSlide";
  static constexpr const char* ToolPick = "toolPick";
  static constexpr const char* WrongTool = "wrongTool";
  // operations
  static constexpr const char* GaugeGood = "gaugeGood";
  static constexpr const char* GaugeFair = "gaugeFair";
  static constexpr const char* GaugePoor = "gaugePoor";
  static constexpr const char* LockClick = "lockClick";
  static constexpr const char* LockOpen = "lockOpen";
  static constexpr const char* LockFail = "lockFail";
  static constexpr const char* FlameBurn = "flameBurn";
  static constexpr const char* FlameHiss = "flameHiss";
  static constexpr const char* WheelStep = "wheelStep";
  static constexpr const char* WheelLetter = "wheelLetter";
  static constexpr const char* CodeAccepted = "codeAccepted";
  // doors (which door plays which: DoorKinds.cpp)
  static constexpr const char* WoodIgnite = "woodIgnite";
  static constexpr const char* WoodBurn = "woodBurn";
  static constexpr const char* WoodFall = "woodFall";
  static constexpr const char* GlassHit1 = "glassHit1";
  static constexpr const char* GlassHit2 = "glassHit2";
  static constexpr const char* GlassHit3 = "glassHit3";
  static constexpr const char* GlassShatter = "glassShatter";
  static constexpr const char* BrickHit = "brickHit";
  static constexpr const char* BrickCrumble = "brickCrumble";
  static constexpr const char* SecurityOpen = "securityOpen";
  static constexpr const char* PasswordOpen = "passwordOpen";
  // the race
  static constexpr const char* StartCue = "startCue";
  static constexpr const char* Footstep1 = "footstep1";
  static constexpr const char* Footstep2 = "footstep2";
  static constexpr const char* SpeedBoost = "speedBoost";
  static constexpr const char* EndReach = "endReach";
  // the end
  static constexpr const char* WinSting = "winSting";
  static constexpr const char* LoseSting = "loseSting";
  // music
  static constexpr const char* MenuMusic = "menuMusic";
  static constexpr const char* RaceMusic = "raceMusic";

  // Every effect of the game, the manager's own two included, and the two loops.
  static constexpr std::array kEffects{
      "UIButton", "diamond", MenuOpen,     MenuClose,    SwitchOn,     SwitchOff,    OfferSlide,   ToolPick,
      WrongTool,  GaugeGood, GaugeFair,    GaugePoor,    LockClick,    LockOpen,     LockFail,     FlameBurn,
      FlameHiss,  WheelStep, WheelLetter,  CodeAccepted, WoodIgnite,   WoodBurn,     WoodFall,     GlassHit1,
      GlassHit2,  GlassHit3, GlassShatter, BrickHit,     BrickCrumble, SecurityOpen, PasswordOpen, StartCue,
      Footstep1,  Footstep2, SpeedBoost,   EndReach,     WinSting,     LoseSting};
  static constexpr std::array kMusic{MenuMusic, RaceMusic};
};
