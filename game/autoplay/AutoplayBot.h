// The autoplay bot: each frame it looks at the screen and answers with the finger, through the
// real input and event system. The best bot plays as a good player does (the fitting tool on the
// way to the door, every operation as soon as it has slid in, the video for three times the award
// on every win); the human bot plays as a person does (HumanBot, the video half the time); both
// buy the cheapest outfit they can afford on the start panel (ShopVisit). The idle bot presses
// only what it must to go on (play, and the continue buttons) and never works a door, so the
// rival wins.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/autoplay/Finger.h"
#include "game/autoplay/HumanBot.h"
#include "game/autoplay/OperationPlayers.h"
#include "game/autoplay/ScreenReader.h"
#include "game/autoplay/ShopVisit.h"
#include "game/config/ConfigEnums.h"

enum class BotStyle { Best, Human, Idle };

class AutoplayBot {
 public:
  AutoplayBot(platform::Engine& engine, const ScreenReader& screen, BotStyle style);

  // Call before each frame, after the screen was read at the end of the last one.
  void Frame();
  // The human bot, when this is one.
  const HumanBot* Human() const { return human_ ? &*human_ : nullptr; }

 private:
  void Decide();
  bool GoOn();
  void PickTool();
  void PlayOperation(ScreenReader::Operation operation);

  const ScreenReader& screen_;
  BotStyle style_;
  Finger finger_;
  ScreenReader::Operation playing_ = ScreenReader::Operation::None;
  // The offer and door the last tool was picked for, so that a pick is made once.
  std::optional<std::pair<std::array<std::string, 3>, EDoorType>> picked_;
  GaugePlayer gauge_;
  LockPlayer lock_;
  DialPlayer dial_;
  WheelsPlayer wheels_;
  std::optional<HumanBot> human_;
  ShopVisit shop_;
};
