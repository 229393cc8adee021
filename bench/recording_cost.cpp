// What recording a run costs a headless frame: a 5-level autoplay (the bot working the real UI)
// run plain and run with the recorder writing every frame to disk, the mean frame of each and the
// share the recording adds; and the recorder's own cost per frame, as the writer measures alone.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "apps/doorrace/GameSession.h"
#include "apps/doorrace/RunRecording.h"
#include "apps/doorrace/RunSetup.h"
#include "platform/app/HeadlessApp.h"
#include "platform/device/Device.h"
#include "platform/input/Recording.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "doorrace-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Mean milliseconds of the engine's frame over one autoplay run; the run's frame count in `frames`.
double MeanFrameMs(doorrace::RunnerOptions& o, long& frames) {
  fs::remove_all(o.saveFolder);
  fs::create_directories(o.saveFolder);
  doorrace::PrepareRecording(o);
  platform::Device::SetScreenSize(o.screenWidth, o.screenHeight);
  platform::HeadlessApp app;
  doorrace::GameSession session(o, app.GetEngine());
  doorrace::RunRecording recording(o, app.GetEngine());
  session.Start();
  Clock::duration spent{};
  frames = 0;
  while (!session.Finished()) {
    session.BeforeFrame();
    Clock::time_point t0 = Clock::now();
    app.Step();
    spent += Clock::now() - t0;
    ++frames;
    session.AfterFrame();
  }
  return std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(frames);
}

void BM_RecordingShareOfAHeadlessFrame(benchmark::State& state) {
  std::string folder = TempFolder();
  doorrace::RunnerOptions plain;
  plain.headless = plain.autoplay = true;
  plain.levels = 5;
  plain.seed = 1;
  plain.saveFolder = folder + "/save";
  if (doorrace::PrepareRun(plain)) {
    state.SkipWithError("the run could not be prepared");
    return;
  }
  doorrace::RunnerOptions recorded = plain;
  recorded.recordFile = folder + "/run.rec";
  // Turn about, the best of three each: what the machine does meanwhile falls on both alike.
  double plainMs = 1e9, recordedMs = 1e9;
  long frames = 0;
  for (auto _ : state)
    for (int round = 0; round < 3; ++round) {
      plainMs = std::min(plainMs, MeanFrameMs(plain, frames));
      recordedMs = std::min(recordedMs, MeanFrameMs(recorded, frames));
    }
  state.counters["frame_plain_ms"] = plainMs;
  state.counters["frame_recorded_ms"] = recordedMs;
  state.counters["recording_added_pct"] = (recordedMs - plainMs) / plainMs * 100;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["file_bytes_per_frame"] =
      static_cast<double>(fs::file_size(recorded.recordFile)) / static_cast<double>(frames);
  fs::remove_all(folder);
}
BENCHMARK(BM_RecordingShareOfAHeadlessFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame handed to the writer: an idle frame, and one with a move of the finger.
void BM_RecordingWriterFrame(benchmark::State& state) {
  std::string folder = TempFolder();
  platform::RecordingWriter writer;
  std::string error;
  if (!writer.Open(folder + "/w.rec", platform::RecordingHeader{}, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::RecordedFrame frame{1.0f / 60, {}, 0, {}};
  if (state.range(0)) frame.events.push_back({platform::Input::Kind::Move, {120, 340}, 0});
  for (auto _ : state) writer.Add(frame);
  writer.Close();
  fs::remove_all(folder);
}
BENCHMARK(BM_RecordingWriterFrame)->Arg(0)->Arg(1);

}  // namespace
