// The autoplay run: the bot plays, a line is printed per level, and the run is over once the
// last level's line is out or a level does not end. A level's line is a promise: it waits until
// the level's result panel has been left (so its award is booked and its progress stored) and
// then until that progress is on disk, so a run killed right after a line still has that level
// saved. A run whose progress could not be saved ends with status 1 and a last line that says so.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>

#include "apps/doorrace/RaceRecorder.h"
#include "apps/doorrace/RunnerOptions.h"
#include "game/autoplay/AutoplayBot.h"

namespace platform {
class Prefs;
}

namespace doorrace {

class AutoplaySession {
 public:
  AutoplaySession(const RunnerOptions& options, platform::Engine& engine, const ScreenReader& screen);
  // A run that ends another way (a replay played out, the window closed) still prints the lines
  // of the levels whose panel was left, once their progress is on disk.
  ~AutoplaySession();
  AutoplaySession(const AutoplaySession&) = delete;
  AutoplaySession& operator=(const AutoplaySession&) = delete;

  // A replay's input comes from its recording: the bot only watches.
  void BeforeFrame() {
    if (!replaying_) bot_.Frame();
  }
  // Answers the run's status once it is over.
  std::optional<int> AfterFrame();

 private:
  // A decided level whose line waits for its progress.
  struct HeldLine {
    RaceResult result;
    std::optional<uint64_t> change;  // the store's change that holds the level, once its panel is left
    int diamonds = 0;                // the saved diamonds then
  };
  // Prints the held lines whose progress is on disk, in order, and stops at the first that is not.
  void PrintSavedLines();
  // The end of the run: waits for the store, then the last lines and the summary.
  int Finish();

  int levels_;
  bool replaying_;
  platform::Prefs& prefs_;
  AutoplayBot bot_;
  RaceRecorder recorder_;
  std::deque<HeldLine> held_;
  int decided_ = 0, won_ = 0;
  bool finished_ = false;
  int newGamesAtLastResult_ = 0;
  float lastProgressAt_ = 0;
  double lastProgressAtReal_ = 0;
};

}  // namespace doorrace
