// Door Race: picks the windowed or the headless runner, reads the desktop flags, and runs.
// Both runners open the first scene "Start", whose entry component starts the game.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "apps/doorrace/RunnerOptions.h"
#include "framework/FrameworkComponents.h"
#include "framework/sdk/BriskoSDkHelper.h"
#include "game/GameComponents.h"
#include "game/flow/StartupStatus.h"
#include "platform/app/HeadlessApp.h"
#include "platform/app/SdlApp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/PngCodec.h"
#include "platform/storage/Paths.h"
#include "platform/tasks/Task.h"

namespace {

using doorrace::RunnerOptions;

constexpr long kHeadlessDefaultFrames = 600;

constexpr const char* kFirstScene = "Start";

// The analytics services start once the engine exists, before anything of the game runs.
void LoadFirstScene(platform::Engine& engine) {
  qlFW::SDK::BriskoSDkHelper::OnGameStart();
  engine.Scenes().LoadScene(kFirstScene);
}

bool WriteScreenshot(const std::string& path, const std::optional<platform::FrameImage>& image) {
  if (!image) {
    std::fprintf(stderr, "--screenshot: the window drew no frame to capture\n");
    return false;
  }
  if (!platform::PngCodec::Write(path, image->width, image->height, image->rgba)) return false;
  std::printf("screenshot: %s (%d x %d)\n", path.c_str(), image->width, image->height);
  return true;
}

int RunHeadless(const RunnerOptions& o) {
  if (!o.screenshot.empty()) {
    std::fprintf(stderr, "--screenshot needs a window; leave out --headless\n");
    return 2;
  }
  platform::Device::SetScreenSize(o.screenWidth, o.screenHeight);
  platform::HeadlessApp app;
  LoadFirstScene(app.GetEngine());
  app.RunUntil([] { return !StartupStatus::Failure().empty(); }, o.frames.value_or(kHeadlessDefaultFrames));
  // A start-up that cannot read its data never gets to a level: say why and end as bad input.
  if (std::string failure = StartupStatus::Failure(); !failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 2;
  }
  std::printf("headless run: %ld frames\n", app.GetEngine().GetClock().frameCount);
  return 0;
}

int RunWindowed(const RunnerOptions& o) {
  platform::WindowOptions window;
  window.design = {o.screenWidth, o.screenHeight};
  window.icon = platform::Paths::DataFolder() + "/Resources/Icons/App/doorrace_64.png";
  std::string error;
  std::unique_ptr<platform::SdlApp> app = platform::SdlApp::Open(window, &error);
  if (!app) {
    std::fprintf(stderr, "Cannot open the game window (%s). Run with --headless where there is no display.\n",
                 error.c_str());
    return 1;
  }
  LoadFirstScene(app->GetEngine());
  bool shotOk = true;
  if (o.frames) {
    app->Run(*o.frames - 1);
    if (o.screenshot.empty())
      app->Run(1);
    else if (!app->GetEngine().QuitRequested())
      shotOk = WriteScreenshot(o.screenshot, app->FrameAndCapture());
  } else {
    if (!o.screenshot.empty()) shotOk = WriteScreenshot(o.screenshot, app->FrameAndCapture());
    app->Run(-1);
  }
  return shotOk ? 0 : 1;
}

bool PrepareFolders(const RunnerOptions& o) {
  if (!o.dataFolder.empty()) platform::Paths::SetDataFolder(o.dataFolder);
  if (o.saveFolder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(o.saveFolder, ec);
  if (ec) {
    std::fprintf(stderr, "--save-dir: cannot make '%s': %s\n", o.saveFolder.c_str(), ec.message().c_str());
    return false;
  }
  platform::Paths::SetPersistentFolder(o.saveFolder);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  doorrace::ParsedOptions parsed = doorrace::ParseRunnerOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  const RunnerOptions& o = *parsed.options;
  if (!o.logFile.empty()) platform::Log::LogToFile(o.logFile);
  if (!PrepareFolders(o)) return 2;
  if (o.seed) platform::Random::Seed(*o.seed);
  platform::Task::SetMainThread();
  qlFW::RegisterFrameworkComponents();
  RegisterGameComponents();
  if (o.autoplay)
    std::printf("--autoplay: the autoplay bot is not available yet (the game's levels are still being built); "
                "running the game without it\n");
  return o.headless ? RunHeadless(o) : RunWindowed(o);
}
