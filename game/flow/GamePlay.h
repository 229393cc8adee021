// The level controller of the level scene: it holds the player role ("Player") and the rival
// ("Npc"), starts and resets them on the game's events, turns the player's door callbacks into
// named events and decides the race at the end point: the first role to touch it wins, the
// other plays its loss, and the result panel waits for the winner's walk onto the platform. A
// rival that wins is shown a moment longer with its diamond before the lose panel comes.
#pragma once
#include "framework/core/EventSubscriptions.h"
#include "game/roles/LevelRoleBaseV2.h"
#include "platform/math/Vector3.h"
#include "platform/routine/RoutineHost.h"

class GamePlay : public platform::RoutineHost {
 public:
  static constexpr const char* kPlayerName = "Player";
  static constexpr const char* kNpcName = "Npc";
  static inline const platform::Vector3 kPlayerStart{0, 0, 0};
  static inline const platform::Vector3 kNpcStart{-8, 0, 0};
  // From the rival's arrival on the platform to the lose panel: long enough to see it cheer.
  static constexpr float kRivalCheerSeconds = 1.2f;

  LevelRoleBaseV2* Player() const { return player.Get(); }
  LevelRoleBaseV2* Npc() const { return npc.Get(); }
  bool IsLevelFinsh() const { return isLevelFinsh; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  void OnLevelNewGame();
  void OnLevelGamePlay();
  void ResetLevel();
  void OnPlayerHitDoorFront(EDoorType doorType);
  void OnPlayerDoorBreak();
  void OnPlayerHitEndPoint();
  void OnPlayerArrivedEndPos();
  void OnNpcHitEndPoint();
  void OnNpcArrivedEndPos();
  platform::Routine LoseAfterCheer();
  // The winner walks onto the end platform's stand point.
  static void WalkToEnd(LevelRoleBaseV2& winner);
  void Subscribe(bool on);

  platform::Ref<LevelRoleBaseV2> player;
  platform::Ref<LevelRoleBaseV2> npc;
  bool isLevelFinsh = false;
  qlFW::EventSubscriptions subscriptions;
};
