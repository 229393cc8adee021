// How the best bot works each door operation, from what the screen shows, the way a good player
// does: tap the gauge when the needle stands in the green centre, turn the lock's arrow upright
// and let go, hold the dial and keep it upright, scroll each wheel until its letter shows.
// Each player is told Begin() when its operation has slid in and Frame() every frame after,
// and gives its moves to the finger only when the finger is free.
#pragma once
#include <map>
#include <optional>

#include "game/autoplay/Finger.h"
#include "game/autoplay/ScreenReader.h"

class GaugePlayer {
 public:
  void Begin();
  void Frame(const ScreenReader& screen, ScreenReader::Operation gauge, Finger& finger);

 private:
  void Tap(const ScreenReader& screen, ScreenReader::Operation gauge, Finger& finger);

  std::optional<float> last_;  // the needle's angle a frame ago
  float direction_ = 0;        // the way it last turned: +1 or -1
  int sinceTap_ = 0;           // frames since the last tap was made
  bool resting_ = false;       // the needle has not moved since that tap
  // The rest after a tap as seen at each gauge: frames from the tap to the needle's first move.
  // A player remembers the rhythm from one door of a kind to the next.
  std::map<ScreenReader::Operation, int> restFrames_;
};

class LockPlayer {
 public:
  void Begin() { nextTry_ = 0; }
  void Frame(const ScreenReader& screen, Finger& finger);

 private:
  float nextTry_ = 0;  // unscaled time before which the last release is still being judged
};

class DialPlayer {
 public:
  void Frame(const ScreenReader& screen, Finger& finger);
};

class WheelsPlayer {
 public:
  void Begin();
  void Frame(const ScreenReader& screen, Finger& finger);

 private:
  enum class Step { Grip, Scroll, Settle, Judge };
  int wheel_ = 0;
  Step step_ = Step::Grip;
  int holdFrames_ = 0;
  int retries_ = 0;
};
