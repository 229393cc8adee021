// The human bot's tool choice and its turn at each operation.
#include "game/autoplay/HumanBot.h"

#include <cmath>

#include "game/autoplay/DoorSight.h"
#include "game/model/HumanPlay.h"
#include "platform/core/Time.h"

using Operation = ScreenReader::Operation;

namespace {

float Now() { return platform::Time::UnscaledTime(); }

}  // namespace

void HumanBot::Frame(const ScreenReader& screen, Finger& finger) {
  WatchRunner(screen);
  Operation operation = screen.OperationInPlace();
  if (operation != playing_) {
    if (finger.Busy()) return;
    if (finger.Down()) {
      finger.Release();
      return;
    }
    playing_ = operation;
    if (operation != Operation::None) BeginOperation(operation);
  }
  if (operation != Operation::None)
    PlayOperation(screen, operation, finger);
  else
    PickTool(screen, finger);
}

// The runner stands when the progress bar stops filling.
void HumanBot::WatchRunner(const ScreenReader& screen) {
  float shown = screen.ProgressShown();
  if (std::fabs(shown - progress_) > 1e-4f) standingSince_ = Now();
  progress_ = shown;
}

void HumanBot::BeginOperation(Operation operation) {
  std::optional<EDoorType> door = DoorSight::NextPlayerDoor();
  const bool first = door && !reflexes_.Met(*door);
  if (door) reflexes_.Meet(*door);
  switch (operation) {
    case Operation::Speed:
    case Operation::Strength: gauge_.Begin(reflexes_, first); break;
    case Operation::Lock: lock_.Begin(reflexes_, first); break;
    case Operation::Aligning: dial_.Begin(reflexes_, first); break;
    case Operation::Password: wheels_.Begin(reflexes_, first); break;
    case Operation::None: break;
  }
}

void HumanBot::PlayOperation(const ScreenReader& screen, Operation operation, Finger& finger) {
  switch (operation) {
    case Operation::Speed:
    case Operation::Strength: gauge_.Frame(screen, operation, finger, reflexes_); break;
    case Operation::Lock: lock_.Frame(screen, finger, reflexes_); break;
    case Operation::Aligning: dial_.Frame(screen, finger, reflexes_); break;
    case Operation::Password: wheels_.Frame(screen, finger, reflexes_); break;
    case Operation::None: break;
  }
}

// A wrong pick shows by the "Wrong tool!" line the tap brings up, or by the runner standing at
// the door with the choice still up; the person takes it in for a reaction time.
bool HumanBot::Noticed(const ScreenReader& screen, const Offer& offer, float now) const {
  const float frame = 1.0f / 60;
  if (screen.WrongToolShown() && now - offer.pickedAt >= offer.notice + 2 * frame) return true;
  return now - standingSince_ >= offer.notice;
}

// A new offer is looked at for a reaction time; at a door kind not met before the first tap may
// go to a tool that does not fit. When that shows, the person looks again and takes the fitting
// one.
void HumanBot::PickTool(const ScreenReader& screen, Finger& finger) {
  std::optional<std::array<std::string, 3>> icons = screen.OfferedIcons();
  std::optional<EDoorType> door = DoorSight::NextPlayerDoor();
  if (!icons || !door || finger.Busy()) return;
  const float now = Now();
  if (!offer_ || offer_->icons != *icons || offer_->door != *door) {
    const bool first = !reflexes_.Met(*door);
    const bool wrongFirst = first && reflexes_.Chance(HumanPlay::WrongFirstPickChance);
    offer_ = Offer{*icons, *door, now + reflexes_.Reaction(first), wrongFirst};
  }
  Offer& offer = *offer_;
  std::optional<int> fitting = DoorSight::FittingIcon(*icons, *door);
  if (!fitting || now < offer.pickAt || offer.pickedFits) return;
  int choice = *fitting;
  if (!offer.picked && offer.wrongFirst) {
    choice = (*fitting + 1 + reflexes_.Pick(2)) % 3;
  } else if (offer.picked && !Noticed(screen, offer, now)) {
    return;
  }
  std::string item = "LevelWeaponView/Item" + std::to_string(choice + 1);
  auto button = screen.PointOn(EUIName::Level, item);
  if (!button) return;
  finger.Tap(reflexes_.Around(*button, HumanPlay::TapErrorPixels));
  offer.picked = choice;
  offer.pickedFits = choice == *fitting;
  offer.pickedAt = now;
  offer.notice = reflexes_.Reaction(false);
}
