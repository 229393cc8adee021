// Wall-clock frame pacing for the windowed runner: measures each frame's real time and sleeps
// out the rest of the frame at the target rate (vsync, where the driver gives it, only shortens
// the sleep). A late frame does not make the next ones hurry.
#pragma once
#include <chrono>

namespace platform {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts a frame; answers the real seconds since the previous one started (a whole frame at
  // `fps` for the first one).
  float BeginFrame(int fps);
  // Sleeps until 1/fps seconds after the frame began.
  void WaitForFrameEnd(int fps);
  // After a pause: the next frame counts from now, not from before the pause.
  void Restart() { started_ = false; }

 private:
  Clock::time_point frameStart_{};
  Clock::time_point deadline_{};
  bool started_ = false;
};

}  // namespace platform
