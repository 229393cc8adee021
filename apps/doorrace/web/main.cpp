// Door Race in a browser: the page hands over its query as the runner's flags (see web/index.html),
// and the page's animation frames run the game. A bot's run takes a fixed 1/60 s step and runs as
// many frames per animation frame as fit in a share of it, so it plays faster than real time and
// its seeded lines equal the desktop's headless run; a player's run follows the page's clock.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>

#include "apps/doorrace/GameSession.h"
#include "apps/doorrace/ProcessClock.h"
#include "apps/doorrace/RunSetup.h"
#include "apps/doorrace/RunnerOptions.h"
#include "platform/app/HeadlessApp.h"
#include "platform/app/web/WebApp.h"
#include "platform/tasks/Task.h"

namespace doorrace {
namespace {

// The page's shell takes its loading bar away (index.html).
EM_JS(void, TellPageStartPanelReady, (), {
  if (Module.onStartPanelReady) Module.onStartPanelReady();
});

// What a bot's run spends of each animation frame; the rest is the page's.
constexpr double kBotMillisecondsPerAnimationFrame = 12;

struct WebRun {
  RunnerOptions options;
  std::unique_ptr<platform::WebApp> app;
  std::unique_ptr<GameSession> session;
  double lastFrameAt = 0;
  bool saidReady = false;
};

void RunOneFrame(WebRun& run, float seconds, bool draw = true) {
  run.session->BeforeFrame();
  run.app->Frame(seconds, draw);
  run.session->AfterFrame();
  if (!run.saidReady && run.session->StartPanelTakesInput()) {
    run.saidReady = true;
    std::printf("start panel ready %.0f ms after navigation\n", MillisecondsSinceProcessStart());
    TellPageStartPanelReady();
  }
}

void End(WebRun& run) {
  const int status = *run.session->Finished();
  run.session.reset();
  run.app.reset();  // the saves written and copied into the browser's storage
  std::printf("exit %d\n", status);
  std::fflush(stdout);
  emscripten_cancel_main_loop();
}

void AnimationFrame(void* arg) {
  auto& run = *static_cast<WebRun*>(arg);
  if (!run.session) return;
  const double now = emscripten_performance_now();
  if (run.app->Hidden()) {
    run.lastFrameAt = 0;
    return;
  }
  if (run.options.autoplay) {
    // The page shows the first frame of each animation frame; the others run undrawn.
    bool first = true;
    do {
      RunOneFrame(run, platform::HeadlessApp::kStep, first);
      first = false;
    } while (!run.session->Finished() && emscripten_performance_now() - now < kBotMillisecondsPerAnimationFrame);
  } else {
    const double seconds = run.lastFrameAt > 0 ? (now - run.lastFrameAt) / 1000 : platform::HeadlessApp::kStep;
    RunOneFrame(run, static_cast<float>(seconds));
  }
  run.lastFrameAt = now;
  if (run.session->Finished()) End(run);
}

}  // namespace
}  // namespace doorrace

int main(int argc, char** argv) {
  using namespace doorrace;
  ParsedOptions parsed = ParseRunnerOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  auto* run = new WebRun{*parsed.options, nullptr, nullptr, 0, false};  // lives as long as the page
  if (std::optional<int> status = PrepareRun(run->options)) return *status;
  // A seeded bot's run repeats itself whatever the workers' speed, as the desktop's headless one.
  if (run->options.autoplay) platform::Task::LockToFrames();
  std::string error;
  // A bot plays on whatever the page does; a player finds the level paused on coming back.
  run->app = platform::WebApp::Open({.reportFocusLoss = !run->options.autoplay}, &error);
  if (!run->app) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kExitFailed;
  }
  run->session = std::make_unique<GameSession>(run->options, run->app->GetEngine());
  run->session->Start();
  emscripten_set_main_loop_arg(&AnimationFrame, run, 0, EM_TRUE);
  return kExitOk;
}
