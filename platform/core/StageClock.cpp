// Lap timing of the frame's stages.
#include "platform/core/StageClock.h"

#include <numeric>

namespace platform {

// Splits a frame's wall time among its stages: BeginFrame sets a mark, each Lap credits the time
// since the mark to one stage, and EndFrame publishes the frame and adds it to the totals.
const char* ClockStageName(ClockStage stage) {
  static constexpr const char* kNames[] = {"input", "physics", "hooks", "routines", "tweens", "render", "other"};
  int i = static_cast<int>(stage);
  return i >= 0 && i < StageClock::kStages ? kNames[i] : "?";
}

void StageClock::BeginFrame() {
  current_.fill(0);
  mark_ = Steady::now();
}

void StageClock::Lap(ClockStage stage) {
  Steady::time_point now = Steady::now();
  current_[static_cast<int>(stage)] += std::chrono::duration<double>(now - mark_).count();
  // One reading ends this lap and starts the next, so no time falls between them.
  mark_ = now;
}

void StageClock::EndFrame() {
  last_ = current_;
  for (int i = 0; i < kStages; ++i) totals_[i] += current_[i];
  ++frames_;
}

double StageClock::LastFrameTotal() const { return std::accumulate(last_.begin(), last_.end(), 0.0); }

void StageClock::Reset() {
  totals_.fill(0);
  frames_ = 0;
}

}  // namespace platform
