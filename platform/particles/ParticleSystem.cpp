// Emission, ageing and the billboards of a particle system.
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/particles/ParticleSimulation.h"

namespace platform {
namespace {

// Runs a particle system in steps: each step ages and moves the live particles, emits new ones for
// the stretch of the cycle it covers, then rebuilds the billboards from the result. Particles are
// kept in the simulation space, while billboards are in world space. Stopping ends emission alone
// unless a clear is asked for, since later steps go on ageing what still lives.
constexpr float kGravity = 9.81f;
constexpr float kMaxSimulateStep = 1.0f / 30.0f;
constexpr float kShortestCycle = 0.01f;

}  // namespace

void ParticleSystem::OnEnable() {
  ParticleSimulation::Get().Add(this);
  Clear();
  playing_ = false;
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  ParticleSimulation::Get().Remove(this);
  playing_ = emitting_ = false;
  Clear();
}

void ParticleSystem::Play() {
  if (playing_ && emitting_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
  emitted_ = 0;
  random_ = useAutoRandomSeed ? Random::NewGenerator() : RandomSource(randomSeed);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
  billboards_.clear();
}

void ParticleSystem::Emit(int count) {
  EmitParticles(count);
  BuildBillboards();
}

void ParticleSystem::EmitParticles(int count) {
  // World-space particles take the transform once, at birth, and then no longer follow the object;
  // local ones stay untransformed until BuildBillboards.
  Matrix4 toSpace =
      simulationSpace == SimulationSpace::World ? GetTransform().LocalToWorldMatrix() : Matrix4::Identity();
  Quaternion rotation = simulationSpace == SimulationSpace::World ? GetTransform().Rotation() : Quaternion::Identity();
  for (int i = 0; i < count; ++i) EmitOne(toSpace, rotation);
}

void ParticleSystem::Simulate(float seconds) {
  while (seconds > 0) {
    float step = std::min(seconds, kMaxSimulateStep);
    Step(step);
    seconds -= step;
  }
}

void ParticleSystem::Advance() { Step(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Step(float dt) {
  if (dt > 0) {
    AgeAndMove(dt);
    float cycle = std::max(duration, kShortestCycle);
    float from = time_, to = time_ + dt;
    // Each pass covers one cycle's share of the step. With a looping 5 s cycle at 4.9 s, a 0.3 s
    // step emits for 4.9 to 5, wraps, then emits for 0 to 0.2 and leaves time_ at 0.2.
    while (IsEmitting()) {
      float end = std::min(to, cycle);
      EmitByRate(from, end);
      EmitBursts(from, end);
      if (to < cycle) {
        time_ = to;
        break;
      }
      if (!looping) {
        time_ = cycle;
        emitting_ = false;
        playing_ = false;
        break;
      }
      from = 0;
      to -= cycle;
    }
  }
  // Runs even for a zero step, so local particles still follow an object that moves while time
  // stands still.
  BuildBillboards();
}

void ParticleSystem::AgeAndMove(float dt) {
  Vector3 fall = Vector3::Down() * (kGravity * gravityModifier * dt);
  if (simulationSpace == SimulationSpace::Local) fall = GetTransform().InverseTransformDirection(fall);
  size_t kept = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += fall;
    p.position += p.velocity * dt;
    // Survivors move down over the expired in their old order; kept never passes the particle
    // being read, so nothing unread is overwritten.
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

void ParticleSystem::EmitByRate(float from, float to) {
  if (!emission.enabled || to <= from) return;
  float cycle = std::max(duration, kShortestCycle);
  float rate = std::max(0.0f, emission.RateAt((from + to) * 0.5f / cycle));
  // At 10 per second and 0.03 s steps the debt grows by 0.3, so the fourth step reaches 1.2, emits
  // one and carries 0.2 on.
  emitDebt_ += rate * (to - from);
  int count = static_cast<int>(std::floor(emitDebt_));
  emitDebt_ -= static_cast<float>(count);
  if (count > 0) EmitParticles(count);
}

void ParticleSystem::EmitBursts(float from, float to) {
  if (!emission.enabled) return;
  // The range is half open: a burst at 0.5 fires in the step that starts there, not also in the
  // one that ends there.
  for (const Burst& burst : emission.bursts)
    if (burst.time >= from && burst.time < to && burst.count > 0) EmitParticles(burst.count);
}

void ParticleSystem::EmitOne(const Matrix4& toSpace, const Quaternion& rotation) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vector3 position, direction;
  // The order of the draws is part of a seeded run; moving or adding one changes what the later
  // draws return.
  shape.Pick(random_, position, direction);
  Particle p;
  p.position = toSpace.MultiplyPoint(position);
  p.velocity = (rotation * direction) * startSpeed.Pick(random_);
  // The floor keeps the division by lifetime in BuildBillboards away from zero.
  p.lifetime = std::max(startLifetime.Pick(random_), 1e-4f);
  p.size = startSize.Pick(random_);
  p.rotation = startRotation.Pick(random_);
  p.startColor = startColor;
  particles_.push_back(p);
  ++emitted_;
}

void ParticleSystem::BuildBillboards() {
  billboards_.resize(particles_.size());
  bool local = simulationSpace == SimulationSpace::Local;
  Matrix4 toWorld = local ? GetTransform().LocalToWorldMatrix() : Matrix4::Identity();
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Particle& p = particles_[i];
    Billboard& b = billboards_[i];
    b.position = local ? toWorld.MultiplyPoint(p.position) : p.position;
    b.size = p.size;
    b.rotation = p.rotation;
    b.color = p.startColor * colorOverLifetime.Evaluate(p.age / p.lifetime);
  }
}

}  // namespace platform
