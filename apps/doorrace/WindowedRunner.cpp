// The windowed runner: the game in a portrait window under SDL, pictures on request.
#include <chrono>
#include <cstdio>

#include "apps/doorrace/AudioOut.h"
#include "apps/doorrace/DebugPages.h"
#include "apps/doorrace/GameSession.h"
#include "apps/doorrace/RunRecording.h"
#include "apps/doorrace/Runners.h"
#include "game/flow/GameStart.h"
#include "platform/app/HeadlessApp.h"
#include "platform/app/SdlApp.h"
#include "platform/debugview/DebugView.h"
#include "platform/render/PngCodec.h"
#include "platform/storage/Paths.h"

namespace doorrace {
namespace {

// How long the first screen may take to arrive before the window shows what there is, and the
// start panel before frames keep to the frame clock whatever it waits for.
constexpr double kFirstScreenLimitSeconds = 3.0;
constexpr double kStartPanelLimitSeconds = 3.0;

bool WritePicture(const std::string& path, const std::optional<platform::FrameImage>& image) {
  if (!image) {
    std::fprintf(stderr, "%s: the window drew no frame to capture\n", path.c_str());
    return false;
  }
  if (!platform::PngCodec::Write(path, image->width, image->height, image->rgba)) {
    std::fprintf(stderr, "%s: cannot write the picture\n", path.c_str());
    return false;
  }
  std::printf("screenshot: %s (%d x %d)\n", path.c_str(), image->width, image->height);
  std::fflush(stdout);
  return true;
}

// Runs frames without showing them until the first screen is whole, so that the first frame a
// player (or --screenshot) sees is not a black one. The frames run unpaced: start-up waits for
// its loads, never for the frame clock.
void PrepareFirstScreen(platform::SdlApp& app, GameSession& session) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start = Clock::now(), last = start;
  while (!session.Finished() && !session.FirstScreenComplete()) {
    Clock::time_point now = Clock::now();
    if (std::chrono::duration<double>(now - start).count() > kFirstScreenLimitSeconds) return;
    session.BeforeFrame();
    app.GetEngine().Step(std::chrono::duration<float>(now - last).count());
    last = now;
    session.AfterFrame(false);
  }
}

class WindowedRun {
 public:
  WindowedRun(const RunnerOptions& o, platform::SdlApp& app)
      : o_(o),
        app_(app),
        session_(o, app.GetEngine()),
        debug_(AttachedDebugView(app)),
        pages_(debug_),
        recording_(o, app.GetEngine()) {}

  int Run() {
    session_.Start();
    PrepareFirstScreen(app_, session_);
    // From the first screen to the start panel the frames only wait for the start's loads.
    app_.SetUnpaced(true);
    startShownAt_ = Clock::now();
    bool firstShown = false;
    while (!session_.Finished()) {
      KeepToTheFrameClockOnceStarted();
      bool captureScreenshot = !o_.screenshot.empty() && (o_.frames ? frames_ + 1 == *o_.frames : !firstShown);
      std::vector<ShotRequest> shots = session_.TakeDueShots();
      // The bot keeps still for the frame a picture is taken of, so it shows the moment as it
      // came, not the first answer to it (the play button pressed away).
      if (shots.empty()) session_.BeforeFrame();
      if (captureScreenshot || !shots.empty()) {
        std::optional<platform::FrameImage> image = app_.FrameAndCapture();
        if (captureScreenshot && !WritePicture(o_.screenshot, image)) session_.Fail(kExitFailed);
        for (const ShotRequest& shot : shots)
          if (!WritePicture(shot.file, image)) session_.Fail(kExitFailed);
        if (!image) continue;
      } else if (!app_.Frame() && !app_.GetEngine().QuitRequested()) {
        continue;
      }
      if (app_.GetEngine().QuitRequested()) break;
      if (!app_.Paused()) {
        ++frames_;
        firstShown = true;
        session_.AfterFrame();
        HoldAtReplayEnd();
      }
    }
    return session_.Finished().value_or(kExitOk);
  }

 private:
  using Clock = std::chrono::steady_clock;

  static platform::DebugView& AttachedDebugView(platform::SdlApp& app) {
    platform::DebugView& view = app.GetEngine().Service<platform::DebugView>();
    view.Attach(app);
    return view;
  }

  void KeepToTheFrameClockOnceStarted() {
    if (!unpaced_) return;
    if (session_.StartPanelTakesInput() ||
        std::chrono::duration<double>(Clock::now() - startShownAt_).count() > kStartPanelLimitSeconds) {
      app_.SetUnpaced(false);
      unpaced_ = false;
    }
  }

  // The end of a replay (or --until) freezes the game where it is and opens the debug view.
  void HoldAtReplayEnd() {
    if (recording_.ReplayOver() && !held_) {
      held_ = true;
      recording_.Hold();
      debug_.SetOpen(true);
    }
  }

  const RunnerOptions& o_;
  platform::SdlApp& app_;
  GameSession session_;
  platform::DebugView& debug_;
  DebugPages pages_;
  RunRecording recording_;
  bool held_ = false;
  bool unpaced_ = true;
  Clock::time_point startShownAt_;
  long frames_ = 0;
};

}  // namespace

int RunWindowed(const RunnerOptions& o) {
  platform::WindowOptions window;
  window.design = {o.screenWidth, o.screenHeight};
  window.icon = platform::Paths::DataFolder() + "/Resources/Icons/App/doorrace_64.png";
  // A bot's run has no frame cap: the fixed step of the headless runner, each frame shown.
  if (o.autoplay) window.fixedStep = platform::HeadlessApp::kStep;
  window.whileWindowOpens = [](platform::Engine&) { GameStart::PrefetchFirstScreens(); };
  window.reportFocusLoss = !o.autoplay;
  // A player's window opens where it was left; a bot's run, a replay or a picture keep the
  // default size, so that what they show does not depend on the last player's window.
  bool playerRun = !o.autoplay && o.replayFile.empty() && o.screenshot.empty() && o.shots.empty();
  if (playerRun)
    window.placementFile = platform::Paths::PersistentFolder() + "/" + platform::WindowPlacementFile::kFileName;
  std::string error;
  std::unique_ptr<platform::SdlApp> app = platform::SdlApp::Open(window, &error);
  if (!app) {
    std::fprintf(stderr, "Cannot open the game window (%s). Run with --headless where there is no display.\n",
                 error.c_str());
    return kExitFailed;
  }
  if (std::optional<int> status = StartAudioOut(o, app->GetEngine())) return *status;
  return WindowedRun(o, *app).Run();
}

}  // namespace doorrace
