// The windowed start against the least a windowed start can cost, in one run: a bare SDL window
// with the game's OpenGL context, cleared and shown once (bare_window), and the game to a start
// panel that takes input (--exit-when-ready), started by turns so that both see the same load.
// Both print "ready <ms since process start>"; the medians, their ratio and each one's minor page
// faults (the whole process's, from wait4) are the counters. Needs a display: under Xvfb, Mesa's
// software renderer draws the 750 x 1334 window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/RunnerProcess.h"

namespace {

constexpr int kStartsEach = 11;

struct Starts {
  std::vector<double> ready, faults, peak;

  bool Add(const benchrun::RunnerRun& run) {
    size_t at = run.out.find("ready ");
    if (run.status != 0 || at == std::string::npos) return false;
    ready.push_back(std::atof(run.out.c_str() + at + 6));
    faults.push_back(static_cast<double>(run.minorFaults));
    peak.push_back(run.peakMegabytes);
    return true;
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_WindowStartAgainstBareWindow(benchmark::State& state) {
  if (!benchrun::HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const std::string bare = benchrun::BinaryBeside("bare_window");
  Starts bareStarts, gameStarts;
  for (auto _ : state) {
    for (int i = 0; i < kStartsEach; ++i) {
      if (!bareStarts.Add(benchrun::RunProgram(bare, {}))) {
        state.SkipWithError("the bare window did not show");
        return;
      }
      if (!gameStarts.Add(benchrun::RunRunner({"--exit-when-ready", "--save-dir", "/tmp/doorrace-bench-window-start"}))) {
        state.SkipWithError("the game's window did not get ready");
        return;
      }
    }
  }
  const double bareReady = Median(bareStarts.ready), gameReady = Median(gameStarts.ready);
  state.counters["bare_ready_median_ms"] = bareReady;
  state.counters["game_ready_median_ms"] = gameReady;
  state.counters["ratio_to_bare"] = gameReady / bareReady;
  state.counters["bare_minor_faults"] = Median(bareStarts.faults);
  state.counters["game_minor_faults"] = Median(gameStarts.faults);
  state.counters["faults_ratio"] = Median(gameStarts.faults) / Median(bareStarts.faults);
  state.counters["bare_peak_mb"] = Median(bareStarts.peak);
  state.counters["game_peak_mb"] = Median(gameStarts.peak);
}

BENCHMARK(BM_WindowStartAgainstBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
