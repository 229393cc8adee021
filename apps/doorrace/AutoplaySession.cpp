// Level lines, held until their progress is on disk, and the end of an autoplay run.
#include "apps/doorrace/AutoplaySession.h"

#include <cstdio>
#include <string>

#include "apps/doorrace/ProcessClock.h"
#include "game/model/LevelModel.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"

namespace doorrace {
namespace {

// A level the bot cannot finish (a door it cannot open, a panel that never comes) ends the run
// instead of spinning for ever. Both clocks must have run out: a headless run's game clock races
// ahead while a panel is read from disk on a loaded machine.
constexpr float kLevelLimitSeconds = 600;
constexpr float kLevelLimitRealSeconds = 60;

void PrintResult(const RaceResult& r, int diamonds) {
  std::string doors;
  for (const std::string& door : r.doors) doors += (doors.empty() ? "" : ",") + door;
  std::printf("level %d config %d doors %s winner %s seconds %.2f behind %.1f diamonds %d\n", r.levelIndex, r.configId,
              doors.c_str(), r.playerWon ? "player" : "rival", r.seconds, r.behind, diamonds);
  std::fflush(stdout);
  // How long the bot took at each door, from touching it to its break: the log keeps it for
  // comparing the bot with the balance model's good player.
  std::string times;
  for (size_t i = 0; i < r.playerDoorSeconds.size() && i < r.doors.size(); ++i)
    times += " " + r.doors[i] + "=" + std::to_string(r.playerDoorSeconds[i]).substr(0, 5);
  platform::Log::Message("autoplay level " + std::to_string(r.levelIndex) + " door times:" + times);
}

BotStyle StyleOf(BotKind kind) {
  switch (kind) {
    case BotKind::Human: return BotStyle::Human;
    case BotKind::Idle: return BotStyle::Idle;
    case BotKind::Best: break;
  }
  return BotStyle::Best;
}

}  // namespace

AutoplaySession::AutoplaySession(const RunnerOptions& o, platform::Engine& engine, const ScreenReader& screen)
    : levels_(o.levels),
      replaying_(!o.replayFile.empty()),
      prefs_(engine.Service<platform::Prefs>()),
      bot_(engine, screen, StyleOf(o.bot)) {}

AutoplaySession::~AutoplaySession() {
  if (finished_) return;
  prefs_.Flush();
  PrintSavedLines();
}

std::optional<int> AutoplaySession::AfterFrame() {
  float now = platform::Time::TimeSinceStart();
  // The wall clock, not the engine's: a headless engine's clocks all run at the fixed step.
  double realNow = MillisecondsSinceProcessStart() / 1000.0;
  if (std::optional<RaceResult> result = recorder_.TakeResult()) {
    ++decided_;
    won_ += result->playerWon ? 1 : 0;
    held_.push_back({std::move(*result), std::nullopt, 0});
    newGamesAtLastResult_ = recorder_.NewGames();
    lastProgressAt_ = now;
    lastProgressAtReal_ = realNow;
  }
  // A level is over once its result panel has been left: the next game is being set up, and what
  // the level saved (its award among it) is in the store. The frame this happens on does not
  // depend on the disk, so a seeded run (and its replay) ends on the same frame however slow the
  // disk is.
  const bool panelLeft = recorder_.NewGames() > newGamesAtLastResult_;
  if (panelLeft && !held_.empty() && !held_.back().change) {
    held_.back().change = prefs_.LastChange();
    held_.back().diamonds = platform::Prefs::GetInt(LevelModel::LevelDiamondKey, 0);
  }
  PrintSavedLines();
  if (decided_ >= levels_ && panelLeft) return Finish();
  if (now - lastProgressAt_ > kLevelLimitSeconds && realNow - lastProgressAtReal_ > kLevelLimitRealSeconds) {
    std::fprintf(stderr, "autoplay: level %d did not end within %.0f s of play\n", decided_ + 1, kLevelLimitSeconds);
    return kExitFailed;
  }
  return std::nullopt;
}

// A write that failed stays held rather than ending the run: the store tries it again each frame.
void AutoplaySession::PrintSavedLines() {
  while (!held_.empty()) {
    const HeldLine& line = held_.front();
    if (!line.change || prefs_.StateOf(*line.change) != platform::Prefs::ChangeState::OnDisk) return;
    PrintResult(line.result, line.diamonds);
    held_.pop_front();
  }
}

// The run is over, so waiting for the disk costs no frame.
int AutoplaySession::Finish() {
  finished_ = true;
  prefs_.Flush();
  PrintSavedLines();
  if (!held_.empty()) {
    std::printf("progress not saved from level %d on: %s\n", held_.front().result.levelIndex,
                prefs_.SaveError().c_str());
    std::fflush(stdout);
    return kExitFailed;
  }
  std::printf("done %d levels %d won\n", decided_, won_);
  std::fflush(stdout);
  return kExitOk;
}

}  // namespace doorrace
