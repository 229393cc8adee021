// The headless runner: no window, no frame cap, a fixed 1/60 s step.
#include <cstdio>

#include "apps/doorrace/AudioOut.h"
#include "apps/doorrace/GameSession.h"
#include "apps/doorrace/RunRecording.h"
#include "apps/doorrace/Runners.h"
#include "platform/app/HeadlessApp.h"
#include "platform/device/Device.h"
#include "platform/render/Texture.h"
#include "platform/tasks/Task.h"

namespace doorrace {

int RunHeadless(const RunnerOptions& o) {
  platform::Device::SetScreenSize(o.screenWidth, o.screenHeight);
  // A seeded run repeats itself whatever the workers' speed; a replay follows its recording.
  if (o.replayFile.empty()) platform::Task::LockToFrames();
  // Nothing is drawn: pictures keep their size and never decode their pixels.
  platform::Texture::SetDeferFilePixels(true);
  platform::HeadlessApp app;
  if (std::optional<int> status = StartAudioOut(o, app.GetEngine())) return *status;
  GameSession session(o, app.GetEngine());
  RunRecording recording(o, app.GetEngine());
  session.Start();
  long frames = 0;
  while (!session.Finished()) {
    session.BeforeFrame();
    app.Step();
    ++frames;
    session.AfterFrame();
    if (recording.ReplayOver() && !session.Finished()) session.Fail(kExitOk);
    if (app.GetEngine().QuitRequested() && !session.Finished()) session.Fail(kExitOk);
  }
  if (*session.Finished() == kExitOk && !o.autoplay && !o.exitWhenReady && !recording.Replaying())
    std::printf("headless run: %ld frames\n", frames);
  return *session.Finished();
}

}  // namespace doorrace
