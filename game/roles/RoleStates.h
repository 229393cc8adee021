// The role states. Each does its work once, when entered (or refreshed): it switches the
// mover's CanMove and starts an animation or a door action of its role.
#pragma once
#include "game/roles/StateBase.h"

class LevelRoleBaseV2;

class RoleBaseState : public StateBase {
 public:
  RoleBaseState(LevelRoleBaseV2& role, EStateName name) : StateBase(name), role(role) {}
  // The entry action again, without an exit: a tool was chosen.
  virtual void RefreshState() { Executor(); }

 protected:
  void SetCanMove(bool canMove) const;
  LevelRoleBaseV2& role;
};

// Always the plain "idle", whatever the role holds.
class IdelState : public RoleBaseState {
 public:
  explicit IdelState(LevelRoleBaseV2& role) : RoleBaseState(role, EStateName::Idle) {}
  void Executor() override;
};

class WalkState : public RoleBaseState {
 public:
  explicit WalkState(LevelRoleBaseV2& role) : RoleBaseState(role, EStateName::Walk) {}
  void Executor() override;
};

// The player at a door: with the tool that opens the level's current door it starts the
// damage, otherwise it shows the question mark and doubts.
class DoorwayState : public RoleBaseState {
 public:
  explicit DoorwayState(LevelRoleBaseV2& role, EStateName name = EStateName::Doorway) : RoleBaseState(role, name) {}
  void Executor() override;
};

// The rival at a door: the same test against the door it stands at, and no question mark.
class NpcDoorwayState : public RoleBaseState {
 public:
  explicit NpcDoorwayState(LevelRoleBaseV2& role) : RoleBaseState(role, EStateName::Doorway) {}
  void Executor() override;
};

class AttackState : public RoleBaseState {
 public:
  explicit AttackState(LevelRoleBaseV2& role) : RoleBaseState(role, EStateName::Attack) {}
  void Executor() override;
};

class SpeedupState : public RoleBaseState {
 public:
  explicit SpeedupState(LevelRoleBaseV2& role) : RoleBaseState(role, EStateName::SpeedUp) {}
  void Executor() override;
};

class WinState : public RoleBaseState {
 public:
  explicit WinState(LevelRoleBaseV2& role) : RoleBaseState(role, EStateName::Win) {}
  void Executor() override;
};

class LoseState : public RoleBaseState {
 public:
  explicit LoseState(LevelRoleBaseV2& role) : RoleBaseState(role, EStateName::Lose) {}
  void Executor() override;
};

// Neither role registers these two; they belong to the set for scenes that want them.
class DoubtState : public DoorwayState {
 public:
  explicit DoubtState(LevelRoleBaseV2& role) : DoorwayState(role, EStateName::Doubt) {}
  void Exit(EStateTranslate translate) override;
};

class DoorBreakState : public RoleBaseState {
 public:
  explicit DoorBreakState(LevelRoleBaseV2& role) : RoleBaseState(role, EStateName::DoorBreak) {}
  void Executor() override;
};
