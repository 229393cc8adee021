// Peak memory of a 20-level autoplay run of the best bot, headless and in a window (which needs
// a display: the bench script runs it under Xvfb): the child's peak resident set. The window's is
// also given as a ratio to a bare SDL window with the game's GL context (bare_window) in the same
// run: most of a windowed peak is the GL driver's (Mesa's software renderer and its compiler).
#include <benchmark/benchmark.h>

#include "bench/RunnerProcess.h"

namespace {

void PeakMemory(benchmark::State& state, bool windowed) {
  if (windowed && !benchrun::HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  benchrun::RunnerRun run;
  for (auto _ : state) {
    std::vector<std::string> args{"--autoplay",
                                  "--levels",
                                  "20",
                                  "--seed",
                                  "1",
                                  "--save-dir",
                                  "/tmp/doorrace-bench-memory-" + std::string(windowed ? "window" : "headless")};
    if (!windowed) args.insert(args.begin(), "--headless");
    std::filesystem::remove_all(args.back());
    run = benchrun::RunRunner(args);
  }
  if (run.status != 0 || run.out.find("done 20 levels") == std::string::npos) {
    state.SkipWithError("the autoplay did not finish its levels");
    return;
  }
  state.counters["peak_mb"] = run.peakMegabytes;
  state.counters["run_s"] = run.wallMs / 1000.0;
  if (!windowed) return;
  benchrun::RunnerRun bare = benchrun::RunProgram(benchrun::BinaryBeside("bare_window"), {});
  if (bare.status != 0) {
    state.SkipWithError("the bare window did not show");
    return;
  }
  state.counters["bare_peak_mb"] = bare.peakMegabytes;
  state.counters["ratio_to_bare"] = run.peakMegabytes / bare.peakMegabytes;
}

void BM_PeakMemoryHeadless(benchmark::State& state) { PeakMemory(state, false); }
void BM_PeakMemoryWindowed(benchmark::State& state) { PeakMemory(state, true); }
BENCHMARK(BM_PeakMemoryHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
