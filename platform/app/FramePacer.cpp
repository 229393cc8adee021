// Sleeping to the frame deadline.
#include "platform/app/FramePacer.h"

#include <thread>

namespace platform {

// Measures frames on a steady clock and sleeps towards a running deadline, which BeginFrame must
// set before the first wait.
float FramePacer::BeginFrame(int fps) {
  Clock::time_point now = Clock::now();
  float seconds = started_ ? std::chrono::duration<float>(now - frameStart_).count() : 1.0f / (fps > 0 ? fps : 60);
  frameStart_ = now;
  if (!started_) deadline_ = now;
  started_ = true;
  return seconds;
}

void FramePacer::WaitForFrameEnd(int fps) {
  if (fps <= 0) return;
  auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  deadline_ += frame;
  Clock::time_point now = Clock::now();
  // At 50 fps a deadline missed by up to 20 ms stands, shortening the next wait; a larger miss
  // moves it to now.
  if (deadline_ < now - frame) deadline_ = now;  // too far behind: start the schedule again
  if (deadline_ > now) std::this_thread::sleep_until(deadline_);
}

}  // namespace platform
