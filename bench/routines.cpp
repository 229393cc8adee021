// Routine scheduler costs through real engine frames: resuming 10,000 routines that wait a frame
// (the goal: under 100 ns each), checking 10,000 that sleep, and starting short routines.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/RoutineHost.h"
#include "platform/routine/RoutineScheduler.h"

namespace {

using namespace platform;

constexpr int kRoutines = 10000;
constexpr int kHosts = 100;

class Host : public RoutineHost {};

Routine EveryFrame(long& resumes) {
  for (;;) {
    co_await NextFrame{};
    ++resumes;
  }
}

Routine Sleeps() { co_await WaitForSeconds{1e6f}; }

Routine OneFrame() { co_await NextFrame{}; }

// A headless engine with hosts spread over a few objects, as a level's doors and roles are.
struct Bench {
  Bench() {
    Log::SetConsole(false);
    for (int i = 0; i < kHosts; ++i) hosts.push_back(SceneObject::Create("Host")->AddComponent<Host>());
  }
  ~Bench() { Log::SetConsole(true); }
  void Frame() { app.Step(1); }

  HeadlessApp app;
  std::vector<Host*> hosts;
};

// Time per resume, reported as "per_routine" (the frame's own fixed cost included).
void ReportPerRoutine(benchmark::State& state) {
  state.counters["per_routine"] =
      benchmark::Counter(kRoutines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ResumeRoutinesWaitingAFrame(benchmark::State& state) {
  Bench bench;
  long resumes = 0;
  for (int i = 0; i < kRoutines; ++i) bench.hosts[i % kHosts]->StartRoutine(EveryFrame(resumes));
  bench.Frame();
  for (auto _ : state) bench.Frame();
  if (resumes < static_cast<long>(state.iterations()) * kRoutines) state.SkipWithError("routines were not resumed");
  ReportPerRoutine(state);
}
BENCHMARK(BM_ResumeRoutinesWaitingAFrame);

void BM_CheckSleepingRoutines(benchmark::State& state) {
  Bench bench;
  for (int i = 0; i < kRoutines; ++i) bench.hosts[i % kHosts]->StartRoutine(Sleeps());
  for (auto _ : state) bench.Frame();
  ReportPerRoutine(state);
}
BENCHMARK(BM_CheckSleepingRoutines);

// The frame without routines, to read the two above against.
void BM_EmptyFrame(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) bench.Frame();
}
BENCHMARK(BM_EmptyFrame);

void BM_StartAndEndShortRoutines(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    for (Host* host : bench.hosts) host->StartRoutine(OneFrame());
    bench.Frame();
  }
  state.SetItemsProcessed(state.iterations() * kHosts);
}
BENCHMARK(BM_StartAndEndShortRoutines);

}  // namespace
