// The role the person plays: it stops at each door under a question mark, takes the tool picked
// in the weapon choice, and turns the results of the touch operations (named events) into damage
// on its door; after the door breaks it waits the door's opening time and runs on with a short
// speed boost; at the end it walks onto the platform as the winner or plays its lose.
#pragma once
#include "framework/core/EventSubscriptions.h"
#include "game/roles/LevelRoleBaseV2.h"

class LevelPlayerRoleV2 : public LevelRoleBaseV2 {
 public:
  void StartLevel() override;
  void ResetLevel() override;
  void Lose() override;
  void ShowQuery(bool value) override;
  void SetDamage() override;
  void SpeedUp() override;
  void Attack() override;

  platform::SceneObject* Query() const { return goQuery.Get(); }
  // The road speed without the boost; a new one holds at once unless a boost is running, and
  // after it.
  float BaseSpeed() const { return moveSpeed; }
  void SetBaseSpeed(float speed);

 protected:
  void Setup() override;
  void OnHitDoor() override;
  void OnBreakDoor() override;
  void OnEndPoint() override;

 private:
  void RegisterEvents();
  void OnLevelWeaponChange(std::shared_ptr<const WeaponConfigData> value);
  void OnLevelOperationAligningChange(bool aligned);
  void OnLevelOperationSpeedChange(int value);
  void OnLevelOperationUnlock();
  void OnLevelOperationPassword();
  platform::Routine ReturnToIdle(float value);
  platform::Routine RestoreSpeed(float seconds);
  // The mover back at its speed without a boost.
  void RestoreBaseSpeed();
  platform::Routine FlameSound(float tick, int run);

  float moveSpeed = 0;                           // the mover's speed when the role was made; the boost multiplies it
  platform::Ref<platform::SceneObject> goQuery;  // "other/query"
  bool flameOnTarget = false;                    // the aligning dial holds the flame on the door
  int flameSoundRun = 0;                         // the fire whose roar is playing
  qlFW::EventSubscriptions subscriptions;
};
