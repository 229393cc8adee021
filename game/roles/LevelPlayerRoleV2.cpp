// The player's role at its doors.
#include "game/roles/LevelPlayerRoleV2.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/DoorKinds.h"
#include "game/model/EventDefine.h"
#include "game/model/EventDispatch.h"
#include "game/model/SimpleConfig.h"
#include "game/model/SoundNames.h"
#include "game/roles/PlayerFootsteps.h"
#include "game/roles/RoleStates.h"
#include "platform/core/Log.h"

using platform::Action;

void LevelPlayerRoleV2::Setup() {
  LevelRoleBaseV2::Setup();
  // A missing question mark is logged and the set-up goes on; ShowQuery tests the reference, so
  // the role then simply shows none.
  if (platform::Transform* query = GetTransform().Find("other/query"))
    goQuery = &query->GetSceneObject();
  else
    platform::Log::Error("player role '" + GetSceneObject().Name() + "' has no 'other/query'");
  // Taken before any boost has touched the mover. SpeedUp multiplies this value and
  // RestoreBaseSpeed writes it back, so it must stay the unboosted speed.
  if (PlayerMovePart* mover = movePart.Get()) moveSpeed = mover->MoveSpeed;
  AddComponent<PlayerFootsteps>();
  RegisterEvents();
  fsm.AddState(StateBase::Create<IdelState>(*this));
  fsm.AddState(StateBase::Create<WalkState>(*this));
  fsm.AddState(StateBase::Create<DoorwayState>(*this));
  fsm.AddState(StateBase::Create<AttackState>(*this));
  fsm.AddState(StateBase::Create<SpeedupState>(*this));
  fsm.AddState(StateBase::Create<WinState>(*this));
  fsm.AddState(StateBase::Create<LoseState>(*this));
  ShowQuery(false);
}

// The operation events carry no door, so their handlers look up currDoor and the current damage
// themselves and do nothing when either is missing.
void LevelPlayerRoleV2::RegisterEvents() {
  subscriptions.On<WeaponChangePayload>(EventDefine::LevelWeaponChangeEvent,
                                        Action<WeaponChangePayload>(this, &LevelPlayerRoleV2::OnLevelWeaponChange));
  subscriptions.On<AligningPayload>(EventDefine::LevelOperationAligningChangeEvent,
                                    Action<AligningPayload>(this, &LevelPlayerRoleV2::OnLevelOperationAligningChange));
  subscriptions.On<SpeedPayload>(EventDefine::LevelOperationSpeedChangeEvent,
                                 Action<SpeedPayload>(this, &LevelPlayerRoleV2::OnLevelOperationSpeedChange));
  subscriptions.On(EventDefine::LevelOperationUnlockEvent, Action<>(this, &LevelPlayerRoleV2::OnLevelOperationUnlock));
  subscriptions.On(EventDefine::LevelOperationPasswordEvent,
                   Action<>(this, &LevelPlayerRoleV2::OnLevelOperationPassword));
}

// ---- level control -------------------------------------------------------------------------

void LevelPlayerRoleV2::StartLevel() { fsm.ChangeState(EStateName::Walk); }

// What the last level left running (an open wait, a boost, a return to idle) ends with it: a
// level left at a door would otherwise start the role running before the next one is played.
// A boost cut short this way never ended, so its speed is put back here.
void LevelPlayerRoleV2::ResetLevel() {
  StopAllRoutines();
  RestoreBaseSpeed();
  LevelRoleBaseV2::ResetLevel();
  fsm.ChangeState(EStateName::Idle);
}

// The loss stops the routine that would end a running boost.
void LevelPlayerRoleV2::Lose() {
  LevelRoleBaseV2::Lose();
  RestoreBaseSpeed();
}

void LevelPlayerRoleV2::ShowQuery(bool value) {
  if (platform::SceneObject* query = goQuery.Get()) query->SetActive(value);
}

void LevelPlayerRoleV2::OnHitDoor() { fsm.ChangeState(EStateName::Doorway); }
void LevelPlayerRoleV2::OnEndPoint() { fsm.ChangeState(EStateName::Win); }

// ---- the tool and the damage ---------------------------------------------------------------

void LevelPlayerRoleV2::OnLevelWeaponChange(std::shared_ptr<const WeaponConfigData> value) {
  // An empty payload leaves the tool already in hand.
  if (!value) return;
  currWeapon = std::move(value);
  if (RoleAnimator* animator = roleAnimator.Get()) animator->SwitchWeapon(currWeapon->weapon);
  RefreshState();
}

// Does nothing unless the tool in hand fits the door's kind. A fire starts working here; with
// WaitForResult the role only swings, and the hurt follows from OnLevelOperationUnlock. The two
// tap kinds just go idle, since their damage arrives with each value given to
// OnLevelOperationSpeedChange.
void LevelPlayerRoleV2::SetDamage() {
  DoorBase* door = currDoor.Get();
  auto damage = CurrDamage();
  if (!door || !currWeapon || door->doorType != currWeapon->Door || !damage) return;
  switch (damage->DamageType) {
    case EDamageType::WaitForResult: Attack(); break;
    case EDamageType::FireDot:
      SetFire(*door, *damage);
      flameOnTarget = true;
      // Raising the counter retires an older roar: a loop started as run 1 finds the counter at 2
      // on its next check and ends, so two loops don't keep playing over each other.
      StartRoutine(FlameSound(damage->Interval, ++flameSoundRun));
      break;
    case EDamageType::SingleBySpeed:
    case EDamageType::SignleByStrength: Idle(); break;
  }
}

void LevelPlayerRoleV2::Attack() {
  LevelRoleBaseV2::Attack();
  const DoorKind* kind = currWeapon ? DoorKinds::Of(currWeapon->Door) : nullptr;
  if (kind && kind->hitVibrates) qlFW::SoundVibrationManager::Instance().VibrateByPlatform();
}

void LevelPlayerRoleV2::OnLevelOperationAligningChange(bool aligned) {
  DoorBase* door = currDoor.Get();
  auto damage = CurrDamage();
  if (!door || !damage || damage->DamageType != EDamageType::FireDot) return;
  if (RoleAnimator* animator = roleAnimator.Get()) animator->ShowFire(aligned);
  // The first entry of Damages is for an aligned flame, the second for one off target. If the list
  // is too short for the pick, the door keeps its present damage.
  const size_t pick = aligned ? 0 : 1;
  if (pick < damage->Damages.size()) door->ChangeDamage(damage->Damages[pick]);
  // FlameSound reads this at each tick. Losing the aim silences the coming ticks but leaves the
  // loop running, so the roar returns once the flame is aligned again.
  flameOnTarget = aligned;
  if (aligned) {
    qlFW::SoundVibrationManager::Instance().VibrateHeavy();
  } else {
    qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::FlameHiss);
    qlFW::SoundVibrationManager::Instance().VibrateMedium();
  }
}

// The flame roars once a fire tick while it is on target; the clip is a little longer than a
// tick, so the roar holds without a gap. It ends with the door (leaving it stops the role's
// routines), or when a newer fire starts its own.
platform::Routine LevelPlayerRoleV2::FlameSound(float tick, int run) {
  while (run == flameSoundRun && currDoor) {
    if (flameOnTarget) qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::FlameBurn);
    co_await platform::WaitForSeconds{tick};
  }
}

void LevelPlayerRoleV2::OnLevelOperationSpeedChange(int value) {
  DoorBase* door = currDoor.Get();
  auto damage = CurrDamage();
  // Rejecting zero and below also protects the divisions by the value further down.
  if (!door || !damage || value <= 0) return;
  // Here the value is a tapping speed: it shortens the delay and leaves the damage fixed. An
  // Interval of 0.6 with a value of 3 gives a delay of 0.2 s.
  if (damage->DamageType == EDamageType::SingleBySpeed) {
    door->SetSingleHurt(damage->Interval / static_cast<float>(value), damage->Damage);
    if (RoleAnimator* animator = roleAnimator.Get()) animator->SetSpeed(value);
    fsm.ChangeState(EStateName::Attack);
    StartRoutine(ReturnToIdle(static_cast<float>(value)));
  } else if (damage->DamageType == EDamageType::SignleByStrength) {
    door->SetSingleHurt(damage->Interval, static_cast<float>(value));
    fsm.ChangeState(EStateName::Attack);
    StartRoutine(ReturnToIdle(damage->Interval));
  }
}

platform::Routine LevelPlayerRoleV2::ReturnToIdle(float value) {
  co_await platform::WaitForSeconds{1 / value};
  fsm.ChangeState(EStateName::Idle);
}

// Delivers the hurt that a WaitForResult door was waiting for, with delay and amount from the
// damage table. At a door with another damage type the event is ignored.
void LevelPlayerRoleV2::OnLevelOperationUnlock() {
  DoorBase* door = currDoor.Get();
  auto damage = CurrDamage();
  if (door && damage && damage->DamageType == EDamageType::WaitForResult)
    door->SetSingleHurt(damage->Interval, damage->Damage);
}

// A solved password lands its hurt exactly as an opened lock does, because the check is on the
// damage type and not on the kind of door.
void LevelPlayerRoleV2::OnLevelOperationPassword() { OnLevelOperationUnlock(); }

// ---- after the door ------------------------------------------------------------------------

// After the door's opening time the player runs on with a boost.
void LevelPlayerRoleV2::OnBreakDoor() {
  if (LeaveBrokenDoor(EStateName::SpeedUp)) qlFW::SoundVibrationManager::Instance().VibrateContinuous();
}

void LevelPlayerRoleV2::SpeedUp() {
  const TuningValues tuning = SimpleConfig::Current();
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::SpeedBoost);
  // Multiplies the stored base speed, not the mover's present one, so a boost started during
  // another does not compound: base 4 with a multiple of 1.5 gives 6 both times.
  if (PlayerMovePart* mover = movePart.Get()) mover->MoveSpeed = moveSpeed * tuning.SpeedUpMultiple;
  StartRoutine(RestoreSpeed(tuning.SpeedUpSeconds));
}

platform::Routine LevelPlayerRoleV2::RestoreSpeed(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  RestoreBaseSpeed();
  // The role may have left the boost state during the wait, for instance by reaching a door or the
  // end. Its speed is put back in either case, but forcing Walk then would pull it out of its
  // newer state.
  if (fsm.CurrStateName() == EStateName::SpeedUp) fsm.ChangeState(EStateName::Walk);
}

void LevelPlayerRoleV2::SetBaseSpeed(float speed) {
  moveSpeed = speed;
  // During a boost only the stored value changes, and the mover picks it up when RestoreSpeed
  // finishes; writing it now would cut the boost short.
  if (fsm.CurrStateName() != EStateName::SpeedUp) RestoreBaseSpeed();
}

// Shared by the end of a boost, the reset and the loss. Without a boost it writes the speed the
// mover should already have, so callers need not check whether one was running.
void LevelPlayerRoleV2::RestoreBaseSpeed() {
  if (PlayerMovePart* mover = movePart.Get()) mover->MoveSpeed = moveSpeed;
}
