// The role states' entry actions.
#include "game/roles/RoleStates.h"

#include "game/model/LevelModel.h"
#include "game/roles/LevelRoleBaseV2.h"

// Turns entering a state into calls on the role the state refers to. The states keep no progress
// of their own, so a refresh simply makes the same calls again. Movement is switched through the
// role's mover and skipped when the role has none.
void RoleBaseState::SetCanMove(bool canMove) const {
  if (PlayerMovePart* mover = role.movePart.Get()) mover->CanMove = canMove;
}

void IdelState::Executor() {
  SetCanMove(false);
  if (RoleAnimator* animator = role.roleAnimator.Get()) animator->Idle();
}

void WalkState::Executor() {
  SetCanMove(true);
  role.Walk();
}

void DoorwayState::Executor() {
  SetCanMove(false);
  const auto& door = LevelModel::Instance().CurrDoorCfg;
  // Without a tool in hand or a current door the role doubts, just as it does with the wrong tool.
  if (role.currWeapon && door && door->Id == role.currWeapon->Door) {
    // A refresh can come after a wrong tool, so the question mark from that earlier run is taken
    // away first.
    role.ShowQuery(false);
    role.SetDamage();
  } else {
    role.ShowQuery(true);
    role.Doubt();
  }
}

void NpcDoorwayState::Executor() {
  SetCanMove(false);
  DoorBase* door = role.currDoor.Get();
  if (role.currWeapon && door && door->doorType == role.currWeapon->Door)
    role.SetDamage();
  else
    role.Doubt();
}

void AttackState::Executor() { role.Attack(); }

void SpeedupState::Executor() {
  SetCanMove(true);
  role.Happy();
  role.SpeedUp();
}

void WinState::Executor() { SetCanMove(false); }

void LoseState::Executor() {
  role.ShowQuery(false);
  SetCanMove(false);
  if (RoleAnimator* animator = role.roleAnimator.Get()) animator->Lose();
}

void DoubtState::Exit(EStateTranslate) { role.ShowQuery(false); }

void DoorBreakState::Executor() {
  SetCanMove(true);
  role.Walk();
}
