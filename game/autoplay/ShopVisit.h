// What a player who saves up for new looks does on the start panel, from what the screen shows:
// opens the shop when the diamonds may reach an outfit (the first time as soon as there are any,
// later when the counter reaches the cheapest locked price seen there), buys the cheapest locked outfit the
// shop's counter covers, again while one is left, and closes the shop. Once a visit is over it
// waits for the next start panel.
#pragma once
#include <optional>

#include "game/autoplay/Finger.h"
#include "game/autoplay/ScreenReader.h"

class ShopVisit {
 public:
  // A new start panel: worth another look.
  void NewVisit() { over_ = false; }
  // True while the visit has the finger: nothing else should be pressed this frame.
  bool Frame(const ScreenReader& screen, Finger& finger);

 private:
  bool InShop(const ScreenReader& screen, Finger& finger);

  bool over_ = false;
  bool seen_ = false;                  // the shop's prices have been seen
  std::optional<int> cheapestLocked_;  // as last seen; empty when everything is owned
};
