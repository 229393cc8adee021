// The wood door's growing fire.
#include "game/track/WoodDoorParticle.h"

#include "platform/assets/FieldReader.h"
#include "platform/particles/ParticleSystem.h"

void WoodDoorParticle::OnCreate() {
  Derive();
  currRot = startRot;
  currScale = startScale;
  Apply();
}

void WoodDoorParticle::Derive() {
  rotInteval = endRot - startRot;
  platform::Vector3 span = endScale - startScale;
  scaleFullLength = span.Magnitude();
  scaleNormal = span.Normalized();
  derived = true;
}

// A fire switched on for the first time may not have been set up yet: its object was hidden.
void WoodDoorParticle::SetValue(float rate) {
  if (!derived) Derive();
  currRot = startRot + rotInteval * rate;
  currScale = startScale + scaleNormal * (scaleFullLength * rate);
  Apply();
}

void WoodDoorParticle::Apply() {
  if (platform::ParticleSystem* particles = GetComponent<platform::ParticleSystem>()) {
    particles->emission.rateOverTimeMultiplier = currRot;
    particles->shape.scale = currScale;
  }
}

void WoodDoorParticle::ReadFields(const platform::FieldReader& f) {
  f.Read("startRot", startRot);
  f.Read("endRot", endRot);
  f.Read("startScale", startScale);
  f.Read("endScale", endScale);
}
