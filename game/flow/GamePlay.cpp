// Starting, resetting and finishing the race.
#include "game/flow/GamePlay.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/flow/GameMain.h"
#include "game/model/EventDefine.h"
#include "game/model/EventDispatch.h"
#include "game/model/LevelModel.h"
#include "game/model/SoundNames.h"
#include "game/track/LevelRoadMgr.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/RoutineWaits.h"

using platform::Action;

namespace {

// Runs the race between the player and the rival, two roles looked up by name in the scene. The
// new-game event resets both and the play event sets them running. The first to touch the end
// point sets isLevelFinsh, which makes the other's touch count for nothing, and walks to the
// platform; its arrival callback then leads to GameMain's Win or Lose. A role that is not found is
// logged once here and skipped by the null checks elsewhere.
LevelRoleBaseV2* FindRole(const char* name) {
  platform::SceneObject* object = platform::Engine::Current().Scenes().Find(name);
  LevelRoleBaseV2* role = object ? object->GetComponent<LevelRoleBaseV2>() : nullptr;
  if (!role) platform::Log::Error(std::string("the level scene has no role '") + name + "'");
  return role;
}

}  // namespace

void GamePlay::OnCreate() {
  subscriptions.On(EventDefine::LevelNewGameEvent, Action<>(this, &GamePlay::OnLevelNewGame));
  subscriptions.On(EventDefine::LevelGamePlayEvent, Action<>(this, &GamePlay::OnLevelGamePlay));
  player = FindRole(kPlayerName);
  npc = FindRole(kNpcName);
  // Comes after both lookups, since Subscribe hooks only the roles already held.
  Subscribe(true);
}

void GamePlay::OnDestroy() { Subscribe(false); }

// Only the player's doors are followed; the rival's run needs no event.
void GamePlay::Subscribe(bool on) {
  // Adding and removing share these Action values, built from the same object and method, so each
  // += has its matching -= and a new callback must go into both branches.
  if (LevelRoleBaseV2* p = player.Get()) {
    Action<EDoorType> hitDoor(this, &GamePlay::OnPlayerHitDoorFront);
    Action<> doorBreak(this, &GamePlay::OnPlayerDoorBreak);
    Action<> hitEnd(this, &GamePlay::OnPlayerHitEndPoint);
    Action<> arrived(this, &GamePlay::OnPlayerArrivedEndPos);
    if (on) {
      p->OnHitDoorFront += hitDoor;
      p->OnDoorBreak += doorBreak;
      p->OnHitEndPoint += hitEnd;
      p->OnArrivedEndPos += arrived;
    } else {
      p->OnHitDoorFront -= hitDoor;
      p->OnDoorBreak -= doorBreak;
      p->OnHitEndPoint -= hitEnd;
      p->OnArrivedEndPos -= arrived;
    }
  }
  if (LevelRoleBaseV2* n = npc.Get()) {
    Action<> hitEnd(this, &GamePlay::OnNpcHitEndPoint);
    Action<> arrived(this, &GamePlay::OnNpcArrivedEndPos);
    if (on) {
      n->OnHitEndPoint += hitEnd;
      n->OnArrivedEndPos += arrived;
    } else {
      n->OnHitEndPoint -= hitEnd;
      n->OnArrivedEndPos -= arrived;
    }
  }
}

void GamePlay::OnLevelNewGame() { ResetLevel(); }

void GamePlay::ResetLevel() {
  // A level left while the rival cheered must not bring up its lose panel afterwards.
  StopAllRoutines();
  // Reopens the race: while this stays true, both end-point handlers return at once.
  isLevelFinsh = false;
  LevelModel::Instance().SetCurrWeaponCfg(nullptr);
  if (player) player->ResetLevel();
  if (npc) npc->ResetLevel();
  // Placed after the roles' own reset, so the start points have the last word on position.
  if (player) player->GetTransform().SetPosition(kPlayerStart);
  if (npc) npc->GetTransform().SetPosition(kNpcStart);
}

void GamePlay::OnLevelGamePlay() {
  if (player) player->StartLevel();
  if (npc) npc->StartLevel();
}

void GamePlay::OnPlayerHitDoorFront(EDoorType doorType) { EventDispatch::LevelHitDoor(doorType); }

void GamePlay::OnPlayerDoorBreak() { EventDispatch::LevelBreakDoor(); }

void GamePlay::OnPlayerHitEndPoint() {
  if (isLevelFinsh) return;
  isLevelFinsh = true;
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::EndReach);
  if (npc) npc->Lose();
  // The callback is hooked only to a player that was found, hence no null check here. The win
  // itself waits for OnPlayerArrivedEndPos.
  WalkToEnd(*player);
}

void GamePlay::OnNpcHitEndPoint() {
  if (isLevelFinsh) return;
  isLevelFinsh = true;
  if (player) player->Lose();
  // The loss is announced at the touch, while the lose panel waits for the rival's walk and its
  // cheer.
  EventDispatch::LevelGameLose();
  WalkToEnd(*npc);
}

void GamePlay::WalkToEnd(LevelRoleBaseV2& winner) {
  LevelRoadMgr* road = LevelRoadMgr::Instance.Get();
  platform::Transform* point = road ? road->endPlatformPoint.Get() : nullptr;
  if (!point) {
    // Without a stand point the walk cannot happen; the race still ends where the winner is.
    platform::Log::Error("the level has no end platform point; the winner stays where it is");
    // Its own position and rotation serve as the target, so the finish still goes through
    // MoveToEndPos as in a normal race.
    winner.MoveToEndPos(winner.GetTransform().Position(), winner.GetTransform().Rotation());
    return;
  }
  winner.MoveToEndPos(point->Position(), point->Rotation());
}

void GamePlay::OnPlayerArrivedEndPos() {
  EventDispatch::LevelArrivedEndPos();
  if (GameMain* game = GameMain::Instance()) game->Win();
}

void GamePlay::OnNpcArrivedEndPos() {
  EventDispatch::LevelArrivedEndPos();
  // Started on this component, so the StopAllRoutines in ResetLevel can cancel it.
  StartRoutine(LoseAfterCheer());
}

platform::Routine GamePlay::LoseAfterCheer() {
  co_await platform::WaitForSeconds{kRivalCheerSeconds};
  // GameMain is looked up after the wait, not before it, as the instance may have gone in those
  // 1.2 seconds; without one, nothing happens.
  if (GameMain* game = GameMain::Instance()) game->Lose();
}
