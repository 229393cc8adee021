// The base of the five door kinds: hit points from the door table (the player's or the rival's
// copy), damage as a fire ticking every interval or as single hits landing after a delay, and the
// break callback raised the moment the hit points reach 0. The kinds show damage and the end.
#pragma once
#include <memory>

#include "game/config/ConfigEnums.h"
#include "game/config/DoorConfigData.h"
#include "platform/delegate/MulticastAction.h"
#include "platform/routine/RoutineHost.h"

namespace platform {
class FieldReader;
}

class DoorBase : public platform::RoutineHost {
 public:
  EDoorType doorType = EDoorType::Wood_Door;  // template setting
  ETeam teamType = ETeam::Player;             // set by the road manager before the first frame
  platform::MulticastAction<> OnDoorBreak;
  std::shared_ptr<const DoorConfigData> currCfg;  // read on the first frame
  float Hp = 0;
  float FullHp = 0;

  virtual void ChangeDamage(float damage) { this->damage = damage; }
  // Starts (or restarts) the fire: `damage` every `intelval` seconds, at most one tick a frame.
  virtual void SetDotHurt(float intelval, float damage);
  // One hit of `damage` landing `delay` seconds from now; each pending hit lands on its own.
  virtual void SetSingleHurt(float delay, float damage);
  // Opens or removes the door at once while it has hit points; the kinds without one ignore it.
  virtual void ForceOpenDoor() {}

  bool IsDotHurt() const { return isDotHurt; }
  float DotDamage() const { return damage; }

  void ReadFields(const platform::FieldReader& fields);

 protected:
  virtual void Init() {}
  // After each fire tick, before the hit points are clamped at 0.
  virtual void OnDotHurt() {}

  void OnFirstFrame() override;
  void OnFrame() override;

  bool isDotHurt = false;
  float timer = 0;
  float interval = 0;
  float damage = 0;

 private:
  platform::Routine SingleHurt(float delay, float damage);
  void TakeHit(float amount);
};
