// The bot's look-and-answer loop.
#include "game/autoplay/AutoplayBot.h"

#include "game/autoplay/DoorSight.h"

using Operation = ScreenReader::Operation;

AutoplayBot::AutoplayBot(platform::Engine& engine, const ScreenReader& screen, BotStyle style)
    : screen_(screen), style_(style), finger_(engine) {
  // Its own generator, seeded from the run's: a person's draws leave the game's own alone.
  if (style == BotStyle::Human) human_.emplace(platform::Random::NewGenerator());
}

void AutoplayBot::Frame() {
  Decide();
  finger_.Frame();
}

// The operation players look every frame (the gauge keeps time by what it saw), and move the
// finger only when it is free.
void AutoplayBot::Decide() {
  bool free = !finger_.Busy();
  if ((free && GoOn()) || style_ == BotStyle::Idle) return;
  if (human_) {
    human_->Frame(screen_, finger_);
    return;
  }
  Operation operation = screen_.OperationInPlace();
  if (operation != playing_) {
    if (!free) return;
    if (finger_.Down()) {
      finger_.Release();
      return;
    }
    playing_ = operation;
    gauge_.Begin();
    lock_.Begin();
    wheels_.Begin();
  }
  if (operation != Operation::None)
    PlayOperation(operation);
  else if (free)
    PickTool();
}

// The buttons that lead on: the continue buttons of the result panels, the start panel's play.
bool AutoplayBot::GoOn() {
  // The best player takes the video for three times the award whenever it is offered, a person
  // half the time.
  if (screen_.VideoOfferReady() && (style_ == BotStyle::Best || (human_ && human_->TakesVideo()))) {
    if (auto video = screen_.PointOn(EUIName::Win, "VideoBtn")) finger_.Tap(*video);
    return true;
  }
  for (auto [ready, panel] :
       {std::pair{screen_.WinContinueReady(), EUIName::Win}, std::pair{screen_.LoseContinueReady(), EUIName::Lose}}) {
    if (!ready) continue;
    if (auto button = screen_.PointOn(panel, "NextBtn")) finger_.Tap(*button);
    return true;
  }
  if (style_ != BotStyle::Idle && shop_.Frame(screen_, finger_)) return true;
  if (screen_.PlayButtonShown()) {
    if (auto play = screen_.PointOn(EUIName::Start, "PlayBtn")) finger_.Tap(*play);
    picked_.reset();
    shop_.NewVisit();
    if (human_) human_->NewLevel();
    return true;
  }
  return false;
}

void AutoplayBot::PickTool() {
  std::optional<std::array<std::string, 3>> icons = screen_.OfferedIcons();
  std::optional<EDoorType> door = DoorSight::NextPlayerDoor();
  if (!icons || !door || (picked_ && picked_->first == *icons && picked_->second == *door)) return;
  std::optional<int> fitting = DoorSight::FittingIcon(*icons, *door);
  if (!fitting) return;
  // Icons count from 0 and items from 1: icon 2 is Item3.
  std::string item = "LevelWeaponView/Item" + std::to_string(*fitting + 1);
  if (auto button = screen_.PointOn(EUIName::Level, item)) {
    finger_.Tap(*button);
    picked_ = {{*icons, *door}};
  }
}

void AutoplayBot::PlayOperation(Operation operation) {
  switch (operation) {
    case Operation::Speed:
    case Operation::Strength: gauge_.Frame(screen_, operation, finger_); break;
    case Operation::Lock: lock_.Frame(screen_, finger_); break;
    case Operation::Aligning: dial_.Frame(screen_, finger_); break;
    case Operation::Password: wheels_.Frame(screen_, finger_); break;
    case Operation::None: break;
  }
}
