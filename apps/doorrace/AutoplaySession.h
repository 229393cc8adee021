// The autoplay run: the bot plays, a line is printed per level once its result panel has been
// left (so its award is booked), and the run is over once the last level's line is out or a
// level does not end.
#pragma once
#include <optional>

#include "apps/doorrace/RaceRecorder.h"
#include "apps/doorrace/RunnerOptions.h"
#include "game/autoplay/AutoplayBot.h"

namespace doorrace {

class AutoplaySession {
 public:
  AutoplaySession(const RunnerOptions& options, platform::Engine& engine, const ScreenReader& screen);

  // A replay's input comes from its recording: the bot only watches.
  void BeforeFrame() {
    if (!replaying_) bot_.Frame();
  }
  // Answers the run's status once it is over.
  std::optional<int> AfterFrame();

 private:
  int levels_;
  bool replaying_;
  AutoplayBot bot_;
  RaceRecorder recorder_;
  std::optional<RaceResult> unprinted_;  // the level decided, its line waiting for its panel to be left
  int decided_ = 0, won_ = 0;
  int newGamesAtLastResult_ = 0;
  float lastProgressAt_ = 0;
  double lastProgressAtReal_ = 0;
};

}  // namespace doorrace
