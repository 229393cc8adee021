// Where the time of a frame goes: the engine's frame loop laps this clock between its stages, so
// the debug view and the benchmarks can show the share of input, physics, hooks, routines, tweens
// and render. It measures wall time for people to read; nothing in the game may act on it.
#pragma once
#include <array>
#include <chrono>

namespace platform {

enum class ClockStage { Input, Physics, Hooks, Routines, Tweens, Render, Other, Count };

const char* ClockStageName(ClockStage stage);

class StageClock {
 public:
  static constexpr int kStages = static_cast<int>(ClockStage::Count);
  using Seconds = std::array<double, kStages>;

  void BeginFrame();
  // The time since the last lap (or the frame's start) goes to `stage`.
  void Lap(ClockStage stage);
  void EndFrame();

  // The last whole frame, in seconds per stage.
  const Seconds& LastFrame() const { return last_; }
  double LastFrameTotal() const;
  // Since the engine started (or Reset), for averages over many frames.
  const Seconds& Totals() const { return totals_; }
  long Frames() const { return frames_; }
  void Reset();

 private:
  using Steady = std::chrono::steady_clock;
  Steady::time_point mark_;
  Seconds current_{}, last_{}, totals_{};
  long frames_ = 0;
};

}  // namespace platform
