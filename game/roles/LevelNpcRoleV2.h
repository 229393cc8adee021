// The computer-driven rival: at each door it thinks for a random while, takes the tool that
// fits, and breaks the door on timers from the damage table (the best tapping speed, a fixed
// damage per hit); after the door's opening time it walks on, without a boost. Its model is the
// one its LevelNpcRandom picked for the game.
#pragma once
#include "game/roles/LevelNpcRandom.h"
#include "game/roles/LevelRoleBaseV2.h"

class LevelNpcRoleV2 : public LevelRoleBaseV2 {
 public:
  void StartLevel() override;
  void ResetLevel() override;
  void SetDamage() override;

  int DoorIndex() const { return doorIndex; }

 protected:
  // Replaces the base set-up: the rival's animator is its picked model's, taken at each start.
  void Setup() override;
  void OnHitDoor() override;
  void OnBreakDoor() override;
  void OnEndPoint() override;

 private:
  platform::Routine Think();
  platform::Routine Hits(int count, float interval, float damage, int speed);
  platform::Routine WaitForResult(int count, float interval, float damage);

  platform::Ref<LevelNpcRandom> npcRandom;
  int doorIndex = 0;  // doors broken in this level
};
