// A fire particle system of a wood door that grows with the damage: its emission rate and the
// scale of its shape blend from their start values (no damage) to their end values (broken).
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {
class FieldReader;
class ParticleSystem;
}  // namespace platform

class WoodDoorParticle : public platform::Component {
 public:
  float startRot = 10;  // emission rate with no damage
  float endRot = 50;    // and when broken
  platform::Vector3 startScale{1, 1, 1};
  platform::Vector3 endScale{2, 2, 2};

  // rate 0 is no damage, 1 is broken (the last tick can pass 1).
  void SetValue(float rate);
  float CurrRot() const { return currRot; }
  platform::Vector3 CurrScale() const { return currScale; }

  void ReadFields(const platform::FieldReader& fields);

 protected:
  void OnCreate() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  void Derive();
  void Apply();

  float rotInteval = 0;
  float currRot = 0;
  platform::Vector3 currScale;
  platform::Vector3 scaleNormal;
  float scaleFullLength = 0;
  bool derived = false;
};
