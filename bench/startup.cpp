// Start-up time: from the process's start to a start panel that takes input, as the runner
// reports it with --exit-when-ready ("ready <ms>"), headless and in a window (which needs a
// display: the bench script runs it under Xvfb). The median of several starts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/RunnerProcess.h"

namespace {

constexpr int kStarts = 15;

void Startup(benchmark::State& state, bool windowed) {
  if (windowed && !benchrun::HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  std::vector<double> ready, wall;
  for (auto _ : state) {
    for (int i = 0; i < kStarts; ++i) {
      std::vector<std::string> args{"--exit-when-ready", "--save-dir", "/tmp/doorrace-bench-startup"};
      if (!windowed) args.insert(args.begin(), "--headless");
      benchrun::RunnerRun run = benchrun::RunRunner(args);
      size_t at = run.out.find("ready ");
      if (run.status != 0 || at == std::string::npos) {
        state.SkipWithError("the runner did not get ready");
        return;
      }
      ready.push_back(std::atof(run.out.c_str() + at + 6));
      wall.push_back(run.wallMs);
    }
  }
  std::sort(ready.begin(), ready.end());
  std::sort(wall.begin(), wall.end());
  state.counters["ready_median_ms"] = ready[ready.size() / 2];
  state.counters["ready_max_ms"] = ready.back();
  state.counters["process_wall_median_ms"] = wall[wall.size() / 2];
}

void BM_StartupHeadless(benchmark::State& state) { Startup(state, false); }
void BM_StartupWindowed(benchmark::State& state) { Startup(state, true); }
BENCHMARK(BM_StartupHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
