// One run of the game as the runner drives it, the same windowed or headless: the first scene,
// what ends the run (a load failure, --exit-when-ready, the autoplay's last level, --frames),
// the autoplay bot and its level lines, and the moments --shoot waits for. The runners call
// BeforeFrame and AfterFrame around each frame.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "apps/doorrace/RunnerOptions.h"
#include "game/autoplay/ScreenReader.h"
#include "platform/core/Engine.h"

namespace doorrace {

class AutoplaySession;

class GameSession {
 public:
  GameSession(const RunnerOptions& options, platform::Engine& engine);
  ~GameSession();

  void Start();
  void BeforeFrame();
  // `counted`: the frame counts towards --frames (a window's hidden first frames do not).
  void AfterFrame(bool counted = true);

  // Set once the run is over: the status to leave with.
  std::optional<int> Finished() const { return status_; }
  // The first screen is whole: the first scene is up and its panels have arrived. A window
  // shows no frame before that.
  bool FirstScreenComplete() const { return screen_.FirstScreenComplete(); }
  // The --shoot requests whose moment is on the screen now; each is answered once.
  std::vector<ShotRequest> TakeDueShots();
  // The start panel is up and takes a tap.
  bool StartPanelTakesInput() const { return screen_.StartPanelTakesInput(); }
  // A level is being played: the level panel is up.
  bool LevelRunning() const { return screen_.LevelPanelSeconds() >= 0; }
  // The run ends with this status once the frame in hand is over (a failed capture, say).
  void Fail(int status) { status_ = status; }

 private:
  void CheckLoadFailures();
  void CheckReady();

  const RunnerOptions& options_;
  platform::Engine& engine_;
  ScreenReader screen_;
  std::unique_ptr<AutoplaySession> autoplay_;
  std::vector<ShotRequest> pendingShots_;
  long frames_ = 0;
  std::optional<int> status_;
};

}  // namespace doorrace
