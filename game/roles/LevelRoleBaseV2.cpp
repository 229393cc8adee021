// Contacts, the door's break, the walk onto the platform and the role's animations.
#include "game/roles/LevelRoleBaseV2.h"

#include "game/config/DamageConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/model/LayerManager.h"
#include "game/roles/RoleStates.h"
#include "platform/tween/TransformTweens.h"

using platform::Action;

// Carries a role from one door to the next and on to the end platform. A touch of its own team's
// door stores currDoor and subscribes to the break; the break unsubscribes, raises the event and
// calls the subclass hook, from which LeaveBrokenDoor can clear the door and enter the next state
// after a wait. Waits and the final walk are routines on this object, so StopAllRoutines cancels
// whatever is pending. The animator is held by reference and checked at each use.
void LevelRoleBaseV2::Setup() {
  movePart = GetComponent<PlayerMovePart>();
  roleAnimator = AddComponent<RoleAnimator>();
}

// The door can outlive the role, so its break must stop calling this object.
void LevelRoleBaseV2::OnDestroy() {
  if (DoorBase* door = currDoor.Get()) door->OnDoorBreak.Remove(Action<>(this, &LevelRoleBaseV2::DoorBreakCallback));
}

void LevelRoleBaseV2::OnTriggerContact(platform::Component& other) {
  platform::SceneObject& touched = other.GetSceneObject();
  if (touched.CompareTag(LayerManager::Tag_EndPoint)) {
    OnHitEndPoint.Invoke();
    OnEndPoint();
  } else if (touched.CompareTag(LayerManager::Tag_DoorFront)) {
    DoorBase* door = touched.GetComponent<DoorBase>();
    if (!door || door->teamType != roleTeam) return;  // no door: the template's front is misplaced
    // Stored before anything is raised: the handlers below may ask CurrDamage, and the break
    // callback unsubscribes through this reference.
    currDoor = door;
    door->OnDoorBreak.Add(Action<>(this, &LevelRoleBaseV2::DoorBreakCallback));
    OnHitDoorFront.Invoke(door->doorType);
    OnHitDoor();
  }
}

void LevelRoleBaseV2::DoorBreakCallback() {
  // Unsubscribes first, while currDoor still names the door; LeaveBrokenDoor empties it.
  if (DoorBase* door = currDoor.Get()) door->OnDoorBreak.Remove(Action<>(this, &LevelRoleBaseV2::DoorBreakCallback));
  OnDoorBreak.Invoke();
  OnBreakDoor();
}

bool LevelRoleBaseV2::LeaveBrokenDoor(EStateName next) {
  StopAllRoutines();
  if (fsm.CurrStateName() == EStateName::Lose) return false;
  DoorBase* door = currDoor.Get();
  // Read before currDoor is cleared below; a missing door or configuration means a wait of 0.
  float seconds = door && door->currCfg ? door->currCfg->OpenWait : 0;
  currDoor = nullptr;
  currWeapon = nullptr;
  PutAwayTool();
  // Started after StopAllRoutines, which would otherwise cancel it too. The old state stays
  // current until the wait ends.
  StartRoutine(OpenWait(seconds, next));
  return true;
}

platform::Routine LevelRoleBaseV2::OpenWait(float seconds, EStateName next) {
  co_await platform::WaitForSeconds{seconds};
  fsm.ChangeState(next);
}

void LevelRoleBaseV2::Lose() {
  // A pending OpenWait would otherwise move the role out of Lose when its time ran out.
  StopAllRoutines();
  PutAwayTool();
  fsm.ChangeState(EStateName::Lose);
}

void LevelRoleBaseV2::PutAwayTool() {
  if (RoleAnimator* animator = roleAnimator.Get()) {
    animator->HideAllWeapon();
    animator->SetSpeed(1);
    animator->HideAllEffect();
  }
}

void LevelRoleBaseV2::RefreshState() {
  // The cast gives null when there is no state or it is not a RoleBaseState, and then nothing
  // happens.
  if (auto* state = dynamic_cast<RoleBaseState*>(fsm.CurrState())) state->RefreshState();
}

std::shared_ptr<const DamageConfigData> LevelRoleBaseV2::CurrDamage() const {
  DoorBase* door = currDoor.Get();
  auto damages = GameConfig::Get<DamageConfigDataMgr>();
  return door && damages ? damages->GetConfig(door->doorType) : nullptr;
}

void LevelRoleBaseV2::SetFire(DoorBase& door, const DamageConfigData& damage) {
  Attack();
  if (RoleAnimator* animator = roleAnimator.Get(); animator && currWeapon) animator->ShowFire(true);
  // Set whether or not a tool is held; only the attack animation and the flame depend on
  // currWeapon.
  door.SetDotHurt(damage.Interval, damage.Damage);
}

void LevelRoleBaseV2::OnMoveEndPos() {
  if (RoleAnimator* animator = roleAnimator.Get()) animator->SwitchWeapon(EWeaponType::Diamond);
}

void LevelRoleBaseV2::ResetLevel() {
  // A new game ends what the last one left running: a walk onto the platform still on its way
  // (a touch of the end point before the first track is laid out starts one) must not finish
  // inside the new race and win it.
  StopAllRoutines();
  // The move tween runs apart from the routine that started it, so it needs its own stop.
  platform::TweenHandle::KillTweensOf(GetTransform());
  RoleAnimator* animator = roleAnimator.Get();
  if (!animator) return;
  // Undoes the turn that MoveToEnd gave the model.
  if (platform::Transform* model = animator->modle()) model->SetLocalEulerAngles({0, 0, 0});
  animator->HideAllWeapon();
}

void LevelRoleBaseV2::Attack() {
  if (!currWeapon) return;
  if (RoleAnimator* animator = roleAnimator.Get()) animator->CrossFade(currWeapon->Attack, 0);
}

void LevelRoleBaseV2::MoveToEndPos(platform::Vector3 position, platform::Quaternion rotation) {
  StartRoutine(MoveToEnd(position, rotation));
}

platform::Routine LevelRoleBaseV2::MoveToEnd(platform::Vector3 position, platform::Quaternion rotation) {
  if (RoleAnimator* animator = roleAnimator.Get()) animator->Happy();
  platform::TweenMove(GetTransform(), position, 1.6f).SetEase(platform::Ease::OutSine);
  // Matches the tween's length, so the turn starts on arrival; with the 0.4 s below, the whole
  // walk takes 2 s.
  co_await platform::WaitForSeconds{1.6f};
  // Fetched anew after each wait, since the animator may have gone in the meantime.
  if (RoleAnimator* animator = roleAnimator.Get())
    if (platform::Transform* model = animator->modle())
      platform::TweenRotate(*model, rotation, 0.4f).SetEase(platform::Ease::OutSine);
  co_await platform::WaitForSeconds{0.4f};
  if (RoleAnimator* animator = roleAnimator.Get()) animator->Win();
  OnMoveEndPos();
  // Raised last, so listeners find the role in its win state with OnMoveEndPos already done.
  OnArrivedEndPos.Invoke();
}

// Both choices arrive as member pointers: Walk() plays currWeapon's Walk state with a tool in
// hand, and RoleAnimator::Walk without one.
void LevelRoleBaseV2::PlayOrCrossFade(const std::string WeaponConfigData::*toolState, void (RoleAnimator::*plain)()) {
  RoleAnimator* animator = roleAnimator.Get();
  if (!animator) return;
  if (currWeapon)
    animator->CrossFade((*currWeapon).*toolState, 0);
  else
    (animator->*plain)();
}

void LevelRoleBaseV2::Idle() { PlayOrCrossFade(&WeaponConfigData::Idle, &RoleAnimator::Idle); }
void LevelRoleBaseV2::Walk() { PlayOrCrossFade(&WeaponConfigData::Walk, &RoleAnimator::Walk); }
void LevelRoleBaseV2::Doubt() { PlayOrCrossFade(&WeaponConfigData::Doubt, &RoleAnimator::Doubt); }
void LevelRoleBaseV2::Happy() {
  if (RoleAnimator* animator = roleAnimator.Get()) animator->Happy();
}
