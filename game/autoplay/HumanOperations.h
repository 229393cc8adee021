// How the human bot works each door operation: as a person does, from what the screen shows,
// answering after its reaction times and landing its moves around their aim (HumanPlay). It
// times a tap on the gauge's needle as it comes towards the green, turns the lock's arrow into
// the arc drawn on its face, holds the dial and pulls it back upright, and flicks each password
// wheel a digit at a time the way its arrow points (a way of its own guessing where none shows)
// until the letter is in the window. Each player is told Begin() when its operation has slid in
// and Frame() every frame after.
#pragma once
#include <optional>

#include "game/autoplay/Finger.h"
#include "game/autoplay/Reflexes.h"
#include "game/autoplay/ScreenReader.h"

class HumanGauge {
 public:
  void Begin(Reflexes& reflexes, bool firstMeeting);
  void Frame(const ScreenReader& screen, ScreenReader::Operation gauge, Finger& finger, Reflexes& reflexes);

 private:
  void Watch(float angle, float now);

  std::optional<float> last_;  // the needle's angle a frame ago, and when
  float lastAt_ = 0;
  float direction_ = 0;              // the way it turns: +1 or -1
  float swept_ = 0, sweptTime_ = 0;  // recent degrees turned and seconds, for its speed
  float earliest_ = 0;               // before this the person is still taking the needle in
  std::optional<float> tapAt_;       // when the planned tap is meant to land
  bool resting_ = false;             // tapped, and the needle has not set off again
  int sinceTap_ = 0;
};

class HumanLock {
 public:
  void Begin(Reflexes& reflexes, bool firstMeeting);
  void Frame(const ScreenReader& screen, Finger& finger, Reflexes& reflexes);

 private:
  float readyAt_ = 0;
};

class HumanDial {
 public:
  void Begin(Reflexes& reflexes, bool firstMeeting);
  void Frame(const ScreenReader& screen, Finger& finger, Reflexes& reflexes);

 private:
  float readyAt_ = 0;
};

class HumanWheels {
 public:
  void Begin(Reflexes& reflexes, bool firstMeeting);
  void Frame(const ScreenReader& screen, Finger& finger, Reflexes& reflexes);

 private:
  int wheel_ = 0;
  int guess_ = 0;  // the way tried on this wheel when no arrow shows one
  float readyAt_ = 0;
};
