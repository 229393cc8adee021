// The windowed frame under the real game, at 750 x 1334 (under Xvfb: Mesa's software renderer):
// the bare window's clear and swap first, then a level of the best bot with the median frame
// time while the level runs and its ratio to the bare frame, and the overdraw (fragments shaded
// per screen pixel, from the backend's draw profile) and the canvas's draw calls at the race, at
// the aligning dial and at the win panel, and the CPU a level's frame takes, of the main thread
// and of the whole process. Pin it to two cores with taskset to see a small machine.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/doorrace/GameSession.h"
#include "apps/doorrace/RunSetup.h"
#include "bench/RunnerProcess.h"
#include "platform/app/HeadlessApp.h"
#include "platform/app/SdlApp.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBareFrames = 600;
// The moments whose overdraw is reported, as the runner's --shoot names them.
const char* const kMoments[] = {"race", "aligning", "win"};

double bareFrameMs = 0;  // the first benchmark's median, for the second's ratio

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The CPU a frame takes, of the main thread and of the whole process (the software renderer's
// threads too): the work itself, which a loaded machine stretches far less than the wall time.
struct CpuTimes {
  double mainMs = 0, processMs = 0;
};

double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

CpuTimes NowCpu() { return {CpuMs(CLOCK_THREAD_CPUTIME_ID), CpuMs(CLOCK_PROCESS_CPUTIME_ID)}; }

std::unique_ptr<platform::SdlApp> OpenWindow(benchmark::State& state) {
  if (!benchrun::HaveDisplay()) {
    state.SkipWithError("no display");
    return nullptr;
  }
  platform::WindowOptions window;
  window.fixedStep = platform::HeadlessApp::kStep;  // unpaced, as a bot's run
  std::string error;
  std::unique_ptr<platform::SdlApp> app = platform::SdlApp::Open(window, &error);
  if (!app) {
    state.SkipWithError(("no window: " + error).c_str());
    return nullptr;
  }
  app->SetWindowSize(750, 1334);
  return app;
}

bool FullSize(benchmark::State& state) {
  if (platform::Device::ScreenWidth() == 750 && platform::Device::ScreenHeight() == 1334) return true;
  state.SkipWithError("the display cannot hold a 750 x 1334 window");
  return false;
}

void BM_WindowBareFrame(benchmark::State& state) {
  platform::Log::SetConsole(false);
  platform::Device::Reset();
  std::unique_ptr<platform::SdlApp> app = OpenWindow(state);
  if (!app) return;
  app->Run(30);
  if (!FullSize(state)) return;
  std::vector<double> frames;
  for (auto _ : state) {
    for (int i = 0; i < kBareFrames; ++i) {
      Clock::time_point t0 = Clock::now();
      app->Frame();
      frames.push_back(Ms(Clock::now() - t0));
    }
  }
  bareFrameMs = Median(frames);
  state.counters["frame_median_ms"] = bareFrameMs;
  app.reset();
  platform::Device::Reset();
}

// The profile's rows, largest first, so a change can be traced to what it moved.
void PrintProfile(const std::string& moment, const platform::FrameProfile& profile) {
  std::vector<platform::DrawCost> rows = profile.rows;
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.fragments > b.fragments; });
  std::printf("%s: overdraw %.3f\n", moment.c_str(), profile.Overdraw());
  for (const platform::DrawCost& row : rows)
    std::printf("  %-9s %-40s draws %4llu  triangles %7llu  per pixel %.3f\n", row.pass.c_str(), row.label.c_str(),
                static_cast<unsigned long long>(row.drawCalls), static_cast<unsigned long long>(row.triangles),
                static_cast<double>(row.fragments) / static_cast<double>(std::max<uint64_t>(1, profile.screenPixels)));
  std::fflush(stdout);
}

std::string TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "doorrace-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_WindowGameFrame(benchmark::State& state) {
  doorrace::RunnerOptions o;
  o.autoplay = true;
  o.levels = 1;
  o.seed = 5;
  o.saveFolder = TempFolder();
  for (const char* moment : kMoments) o.shots.push_back({moment, ""});
  if (doorrace::PrepareRun(o)) {
    state.SkipWithError("the run could not be prepared");
    return;
  }
  platform::Log::SetConsole(false);
  platform::Device::Reset();
  std::vector<double> frames;
  std::map<std::string, double> overdraw, canvasDraws;
  double mainCpuMs = 0, processCpuMs = 0;
  for (auto _ : state) {
    std::unique_ptr<platform::SdlApp> app = OpenWindow(state);
    if (!app) return;
    platform::RenderBackend& backend = platform::Renderer::Get().Backend();
    doorrace::GameSession session(o, app->GetEngine());
    session.Start();
    while (!session.Finished()) {
      std::vector<doorrace::ShotRequest> shots = session.TakeDueShots();
      if (!shots.empty()) {
        // The moment as it came: the bot keeps still for the measured frames, as for a picture.
        // A profile splits the canvas's draws by panel, so the draws are counted in the frame
        // after it.
        backend.SetProfiling(true);
        app->Frame();
        backend.SetProfiling(false);
        platform::RenderStats before = backend.Stats();
        app->Frame();
        platform::RenderStats after = backend.Stats();
        for (const doorrace::ShotRequest& shot : shots) {
          overdraw[shot.moment] = backend.LastProfile().Overdraw();
          canvasDraws[shot.moment] = static_cast<double>(after.quadDrawCalls - before.quadDrawCalls);
          PrintProfile(shot.moment, backend.LastProfile());
          std::printf("  draw calls: scene %llu, canvas %llu\n",
                      static_cast<unsigned long long>(after.drawCalls - before.drawCalls -
                                                      (after.quadDrawCalls - before.quadDrawCalls)),
                      static_cast<unsigned long long>(after.quadDrawCalls - before.quadDrawCalls));
        }
        session.AfterFrame();
        continue;
      }
      session.BeforeFrame();
      Clock::time_point t0 = Clock::now();
      CpuTimes cpu0 = NowCpu();
      app->Frame();
      double ms = Ms(Clock::now() - t0);
      if (session.LevelRunning()) {
        frames.push_back(ms);
        CpuTimes cpu1 = NowCpu();
        mainCpuMs += cpu1.mainMs - cpu0.mainMs;
        processCpuMs += cpu1.processMs - cpu0.processMs;
      }
      session.AfterFrame();
    }
    if (!FullSize(state)) return;
    if (*session.Finished() != 0) state.SkipWithError("the autoplay did not finish its level");
  }
  double median = Median(frames);
  state.counters["frame_median_ms"] = median;
  if (bareFrameMs > 0) state.counters["ratio_to_bare"] = median / bareFrameMs;
  for (const char* moment : kMoments) {
    state.counters[std::string("overdraw_") + moment] = overdraw[moment];
    state.counters[std::string("canvas_draws_") + moment] = canvasDraws[moment];
  }
  state.counters["level_frames"] = static_cast<double>(frames.size());
  double count = static_cast<double>(std::max<size_t>(1, frames.size()));
  state.counters["main_cpu_ms"] = mainCpuMs / count;
  state.counters["process_cpu_ms"] = processCpuMs / count;
  std::error_code ec;
  std::filesystem::remove_all(o.saveFolder, ec);
  platform::Device::Reset();
}

}  // namespace

BENCHMARK(BM_WindowBareFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowGameFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
