// What the debug view costs while closed, and what the per-stage frame clock costs: a headless
// frame of a small scene with and without the overlay installed (its render stage only asks
// whether it is open), and one frame's laps of the stage clock alone.
#include <benchmark/benchmark.h>

#include "platform/app/HeadlessApp.h"
#include "platform/core/SceneObject.h"
#include "platform/core/StageClock.h"
#include "platform/debugview/DebugView.h"

namespace {

void BM_HeadlessFrame(benchmark::State& state) {
  platform::HeadlessApp app;
  for (int i = 0; i < 50; ++i) platform::SceneObject::Create("Object " + std::to_string(i));
  if (state.range(0)) app.GetEngine().Service<platform::DebugView>();  // installed, closed
  for (auto _ : state) app.Step();
  state.SetLabel(state.range(0) ? "with the debug view closed" : "without the debug view");
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1);

void BM_StageClockFrame(benchmark::State& state) {
  platform::StageClock clock;
  for (auto _ : state) {
    clock.BeginFrame();
    for (int stage = 0; stage < 11; ++stage)
      clock.Lap(static_cast<platform::ClockStage>(stage % platform::StageClock::kStages));
    clock.EndFrame();
  }
}
BENCHMARK(BM_StageClockFrame);

}  // namespace
