// What the player role and the rival share: the contacts with a door's front and the end point,
// the four callbacks through which the game flow follows a role, the state machine that drives
// each, leaving a broken door and losing, the walk onto the end platform after a win, and the
// animations that pick the held tool's state or the plain one.
#pragma once
#include <memory>

#include "game/config/DamageConfigData.h"
#include "game/config/WeaponConfigData.h"
#include "game/roles/PlayerMovePart.h"
#include "game/roles/RoleAnimator.h"
#include "game/roles/StateMachine.h"
#include "game/track/DoorBase.h"
#include "platform/delegate/MulticastAction.h"
#include "platform/math/Quaternion.h"
#include "platform/routine/RoutineHost.h"

class LevelRoleBaseV2 : public platform::RoutineHost {
 public:
  platform::MulticastAction<EDoorType> OnHitDoorFront;  // touched a door's front, with its type
  platform::MulticastAction<> OnDoorBreak;              // the door it stands at broke
  platform::MulticastAction<> OnHitEndPoint;            // touched the end point
  platform::MulticastAction<> OnArrivedEndPos;          // finished the walk onto the platform

  platform::Ref<PlayerMovePart> movePart;
  platform::Ref<RoleAnimator> roleAnimator;
  platform::Ref<DoorBase> currDoor;                    // empty between doors
  std::shared_ptr<const WeaponConfigData> currWeapon;  // empty with nothing in hand

  virtual void SetDamage() {}
  virtual void StartLevel() {}
  virtual void ShowQuery(bool /*value*/) {}
  // The model faces ahead again and holds no tool; the door and the tool are kept.
  virtual void ResetLevel();
  // Everything running on the role stops, the tool is put away and the role plays its loss.
  virtual void Lose();
  virtual void SpeedUp() {}
  // The held tool's attack; nothing with no tool.
  virtual void Attack();

  // Walks to the winner's stand point (1.6 s), turns the model to its facing (0.4 s), plays the
  // win and raises OnArrivedEndPos.
  void MoveToEndPos(platform::Vector3 position, platform::Quaternion rotation);

  // The held tool's state, or the plain one.
  void Idle();
  void Walk();
  void Doubt();
  void Happy();

  EStateName CurrState() const { return fsm.CurrStateName(); }

 protected:
  void OnCreate() override { Setup(); }
  void OnDestroy() override;
  void OnTriggerContact(platform::Component& other) override;

  // Creation set-up: the mover of the same object, and a new animator for the model.
  virtual void Setup();
  virtual void OnHitDoor() {}
  virtual void OnBreakDoor() {}
  virtual void OnEndPoint() {}
  virtual void OnMoveEndPos();

  // Both roles' answer to their door's break: everything running on the role stops; unless it
  // has lost, it lets go of the door and the tool, puts the tool away and, after the door's
  // opening time, enters `next`. Answers whether it left the door.
  bool LeaveBrokenDoor(EStateName next);
  // Hides the tool models and the fire, and plays the animations at their normal speed.
  void PutAwayTool();
  // The current state's entry again, without an exit: a tool was taken.
  void RefreshState();
  // The damage rule of the current door; nullptr with no door.
  std::shared_ptr<const DamageConfigData> CurrDamage() const;
  // The tool's attack with its big flame (none bare-handed), and the door burning on the rule's
  // ticks.
  void SetFire(DoorBase& door, const DamageConfigData& damage);

  // Whose road the role runs on. A role near the edge of its lane can touch the front of the
  // other road's copy of a door beside its own; only the doors of its own road are its doors.
  ETeam roleTeam = ETeam::Player;
  StateMachine fsm;

 private:
  void PlayOrCrossFade(const std::string WeaponConfigData::*toolState, void (RoleAnimator::*plain)());
  void DoorBreakCallback();
  platform::Routine MoveToEnd(platform::Vector3 position, platform::Quaternion rotation);
  platform::Routine OpenWait(float seconds, EStateName next);
};
