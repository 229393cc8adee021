// The run's frame-by-frame decisions.
#include "apps/doorrace/GameSession.h"

#include <cstdio>

#include "apps/doorrace/AutoplaySession.h"
#include "apps/doorrace/ProcessClock.h"
#include "framework/sdk/BriskoSDkHelper.h"
#include "game/autoplay/ShotMoment.h"
#include "game/flow/StartupStatus.h"
#include "game/flow/TuningEdits.h"
#include "platform/core/LoadFailures.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace doorrace {
namespace {

// Decides when a run is over and with which status. Start loads the first scene and creates the
// autoplay if asked for; after that BeforeFrame lets the bot act and AfterFrame rereads the screen
// and tries the endings in order of precedence. The outcome is kept in status_, which the caller
// polls through Finished.
constexpr const char* kFirstScene = "Start";
// Bounds a headless run that no other option would end: 600 frames at 1/60 s are 10 s of game
// time.
constexpr long kHeadlessDefaultFrames = 600;

}  // namespace

GameSession::GameSession(const RunnerOptions& options, platform::Engine& engine)
    : options_(options), engine_(engine), pendingShots_(options.shots) {}

// Defined here because the header only declares AutoplaySession, and unique_ptr needs the whole
// type to delete it.
GameSession::~GameSession() = default;

void GameSession::Start() {
  platform::LoadFailures::Clear();
  // The analytics services start once the engine exists, before anything of the game runs.
  qlFW::SDK::BriskoSDkHelper::OnGameStart();
  // The debug view's edits arrive as notes of the input, recorded and replayed with it.
  engine_.Service<platform::Input>().SetNoteReader([](const std::string& edit) { TuningEdits::Apply(edit); });
  engine_.Scenes().LoadScene(kFirstScene);
  if (options_.autoplay) autoplay_ = std::make_unique<AutoplaySession>(options_, engine_, screen_);
}

void GameSession::BeforeFrame() {
  if (autoplay_) autoplay_->BeforeFrame();
}

void GameSession::AfterFrame(bool counted) {
  if (counted) ++frames_;
  // Comes before the checks so that they, and TakeDueShots after them, judge the frame just run.
  screen_.Update();
  CheckLoadFailures();
  // A load failure outranks readiness in the same frame, so a broken start is not reported as
  // ready.
  if (status_) return;
  CheckReady();
  if (status_) return;
  // The condition tests whether a status is present, not its value, so a status of zero ends the
  // run too.
  if (autoplay_ && (status_ = autoplay_->AfterFrame())) return;
  if (options_.frames && frames_ >= *options_.frames) status_ = kExitOk;
  if (!options_.frames && options_.headless && !options_.exitWhenReady && !options_.autoplay &&
      options_.replayFile.empty() && frames_ >= kHeadlessDefaultFrames)
    status_ = kExitOk;
}

// A window keeps running and shows what the game shows about the failure; a headless run has
// nobody to show it to.
void GameSession::CheckLoadFailures() {
  if (!options_.headless) return;
  std::vector<std::string> messages = platform::LoadFailures::Messages();
  if (std::string startup = StartupStatus::Failure(); !startup.empty()) messages.push_back(startup);
  if (messages.empty()) return;
  for (const std::string& message : messages) std::fprintf(stderr, "%s\n", message.c_str());
  status_ = kExitBadInput;
}

void GameSession::CheckReady() {
  if (!options_.exitWhenReady || !screen_.StartPanelTakesInput()) return;
  std::printf("ready %.1f\n", MillisecondsSinceProcessStart());
  std::fflush(stdout);
  status_ = kExitOk;
}

std::vector<ShotRequest> GameSession::TakeDueShots() {
  std::vector<ShotRequest> due;
  // A request leaves the pending list as it is handed out, which is what makes each one answered
  // once.
  std::erase_if(pendingShots_, [&](const ShotRequest& shot) {
    if (!screen_.Shows(*ShotMomentByName(shot.moment))) return false;
    due.push_back(shot);
    return true;
  });
  return due;
}

}  // namespace doorrace
