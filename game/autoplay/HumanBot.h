// The human bot: plays the way a person does, from what the screen shows. It answers each new
// sight after a reaction time, taps around its aim, is slower at a door kind it meets for the
// first time in the run and there sometimes reaches for a wrong tool first, noticing it by the
// "Wrong tool!" line or by its runner standing at the door with the choice still up. Its numbers
// are HumanPlay's.
#pragma once
#include <array>
#include <optional>
#include <string>
#include "game/model/HumanPlay.h"

#include "game/autoplay/Finger.h"
#include "game/autoplay/HumanOperations.h"
#include "game/autoplay/Reflexes.h"
#include "game/autoplay/ScreenReader.h"
#include "game/config/ConfigEnums.h"

class HumanBot {
 public:
  explicit HumanBot(platform::RandomSource random) : reflexes_(random) {}

  // A new level starts: every offer is a new one.
  void NewLevel() {
    offer_.reset();
    takesVideo_.reset();
  }
  // Whether this win's video is taken: decided once per win.
  bool TakesVideo() {
    if (!takesVideo_) takesVideo_ = reflexes_.Chance(HumanPlay::VideoChance);
    return *takesVideo_;
  }
  // Looks and answers, when no result panel or play button waits.
  void Frame(const ScreenReader& screen, Finger& finger);
  const Reflexes& GetReflexes() const { return reflexes_; }

 private:
  struct Offer {
    std::array<std::string, 3> icons;
    EDoorType door;
    float pickAt;
    bool wrongFirst;
    std::optional<int> picked{};
    bool pickedFits = false;
    float pickedAt = 0;
    float notice = 0;  // the reaction to a wrong pick showing
  };
  void BeginOperation(ScreenReader::Operation operation);
  void PlayOperation(const ScreenReader& screen, ScreenReader::Operation operation, Finger& finger);
  void PickTool(const ScreenReader& screen, Finger& finger);
  bool Noticed(const ScreenReader& screen, const Offer& offer, float now) const;
  void WatchRunner(const ScreenReader& screen);

  Reflexes reflexes_;
  ScreenReader::Operation playing_ = ScreenReader::Operation::None;
  std::optional<Offer> offer_;
  std::optional<bool> takesVideo_;
  float progress_ = -1, standingSince_ = 0;
  HumanGauge gauge_;
  HumanLock lock_;
  HumanDial dial_;
  HumanWheels wheels_;
};
