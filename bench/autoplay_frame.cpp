// The frame cost of a running level with both roles and the UI, headless, over a 20-level
// autoplay of the best bot: median and 99th percentile of the frames while a level is on, with
// the bot's own look-and-answer cost measured apart.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/doorrace/GameSession.h"
#include "apps/doorrace/RunSetup.h"
#include "platform/app/HeadlessApp.h"
#include "platform/device/Device.h"
#include "platform/render/Texture.h"
#include "platform/storage/Paths.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

std::string TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "doorrace-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_AutoplayLevelFrame(benchmark::State& state) {
  doorrace::RunnerOptions o;
  o.headless = o.autoplay = true;
  o.levels = 20;
  o.seed = 1;
  o.saveFolder = TempFolder();
  if (doorrace::PrepareRun(o)) {
    state.SkipWithError("the run could not be prepared");
    return;
  }
  std::vector<double> frames, bot;
  int status = -1;
  for (auto _ : state) {
    platform::Device::SetScreenSize(o.screenWidth, o.screenHeight);
    platform::Texture::SetDeferFilePixels(true);  // as the headless runner: nothing is drawn
    platform::HeadlessApp app;
    doorrace::GameSession session(o, app.GetEngine());
    session.Start();
    while (!session.Finished()) {
      Clock::time_point t0 = Clock::now();
      session.BeforeFrame();
      Clock::time_point t1 = Clock::now();
      app.Step();
      Clock::time_point t2 = Clock::now();
      session.AfterFrame();
      Clock::time_point t3 = Clock::now();
      if (session.LevelRunning()) {
        frames.push_back(Ms(t2 - t1));
        bot.push_back(Ms(t1 - t0) + Ms(t3 - t2));
      }
    }
    status = *session.Finished();
  }
  if (status != 0) state.SkipWithError("the autoplay did not finish its levels");
  state.counters["frame_median_ms"] = Percentile(frames, 0.5);
  state.counters["frame_p99_ms"] = Percentile(frames, 0.99);
  state.counters["bot_median_ms"] = Percentile(bot, 0.5);
  state.counters["bot_p99_ms"] = Percentile(bot, 0.99);
  state.counters["level_frames"] = static_cast<double>(frames.size());
  std::error_code ec;
  std::filesystem::remove_all(o.saveFolder, ec);
}
BENCHMARK(BM_AutoplayLevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
