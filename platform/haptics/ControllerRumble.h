// Haptics on a desktop: the rumble motors of the first connected SDL game controller. Works only
// while SDL runs (the windowed runner); headless there is never a pad. The web build's version
// (web/ControllerRumble.cpp) runs the phone's vibration motor instead.
#pragma once

struct _SDL_GameController;

namespace platform {

class ControllerRumble {
 public:
  ControllerRumble() = default;
  ~ControllerRumble();
  ControllerRumble(const ControllerRumble&) = delete;
  ControllerRumble& operator=(const ControllerRumble&) = delete;

  // Runs the low- and high-frequency motors (0..1) for `seconds`; false without a pad that rumbles.
  bool Rumble(float low, float high, float seconds);

 private:
  // The open pad, opening the first one found when none is (pads come and go).
  _SDL_GameController* Pad();

  _SDL_GameController* pad_ = nullptr;
  bool subsystemStarted_ = false;  // we started SDL's controller support, so we stop it
};

}  // namespace platform
