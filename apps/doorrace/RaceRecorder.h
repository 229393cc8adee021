// What the autoplay reports of each level: its index and config, its doors, who touched the end
// point first and when (seconds of game time from the start signal), and how far the other
// role still had to go. It listens to the game's named events and to the two roles' end-point
// contacts; the bot itself never reads any of this.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/core/EventSubscriptions.h"
#include "game/config/ConfigEnums.h"
#include "platform/core/Object.h"
#include "platform/delegate/Delegate.h"

class LevelRoleBaseV2;

struct RaceResult {
  int levelIndex = 0;
  int configId = 0;
  std::vector<std::string> doors;
  bool playerWon = false;
  float seconds = 0;
  float behind = 0;
  // Each of the player's doors: from touching it to its break, in seconds.
  std::vector<float> playerDoorSeconds;
};

class RaceRecorder {
 public:
  RaceRecorder();
  ~RaceRecorder();
  RaceRecorder(const RaceRecorder&) = delete;
  RaceRecorder& operator=(const RaceRecorder&) = delete;

  // The level decided since the last call, if one was.
  std::optional<RaceResult> TakeResult();
  // Levels begun: each new game after a result counts one.
  int NewGames() const { return newGames_; }

 private:
  void OnNewGame();
  void OnPlay();
  void OnHitDoor();
  void OnBreakDoor();
  void OnEndPoint(bool player);
  void Subscribe();

  platform::Action<> newGame_, play_, breakDoor_;
  platform::Action<EDoorType> hitDoor_;
  platform::Action<> playerEnd_, npcEnd_;
  platform::Ref<LevelRoleBaseV2> player_, npc_;
  std::optional<RaceResult> running_, decided_;
  float startedAt_ = 0, doorAt_ = -1;
  int newGames_ = 0;
  qlFW::EventSubscriptions subscriptions_;
};
