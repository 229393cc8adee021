// A particle system: emits particles from its shape at its emission rate (and in bursts), moves
// them with their start speed and gravity, ages them out after their lifetime, and tints them
// by colour over life; never more than maxParticles at once. It plays when its object becomes
// active (playOnAwake) and starts over, empty, each time the object is re-activated. Its draws
// come from its own random source, seeded from randomSeed (useAutoRandomSeed off) or from the
// global source, so a seeded run repeats itself. A ParticleSystemRenderer beside it draws it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleModules.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class FieldReader;

enum class SimulationSpace { Local, World };

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float age = 0, lifetime = 1;
  float size = 1, rotation = 0;
  Color startColor = Color::White();
};

class ParticleSystem : public Component {
 public:
  // ---- main settings ---------------------------------------------------------------------
  float duration = 5;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  MinMax startLifetime{5};
  MinMax startSpeed{5};
  MinMax startSize{1};
  MinMax startRotation{0};  // degrees
  Color startColor = Color::White();
  float gravityModifier = 0;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool useUnscaledTime = false;
  bool useAutoRandomSeed = true;
  uint32_t randomSeed = 0;

  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;

  // ---- control ---------------------------------------------------------------------------
  void Play();
  // Stops emitting; live particles run out their lives (or vanish too, with clear).
  void Stop(bool clear = false);
  void Clear();
  // Emits `count` particles now, whether playing or not.
  void Emit(int count);
  // Advances by `seconds` (split into steps of at most 1/30 s).
  void Simulate(float seconds);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  size_t ParticleCount() const { return particles_.size(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current cycle.
  float CycleTime() const { return time_; }
  // Particles emitted since the last Play (bursts, rate and Emit).
  uint64_t EmittedCount() const { return emitted_; }

  // The particles as world-space billboards, as of the last step.
  const std::vector<Billboard>& Billboards() const { return billboards_; }

  void ReadFields(const FieldReader& fields);

  // ---- used by the particles room --------------------------------------------------------
  void Step(float deltaSeconds);
  void Advance();  // one frame of the engine's clock

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  void EmitParticles(int count);
  void EmitOne(const Matrix4& toSimulationSpace, const Quaternion& rotation);
  void EmitByRate(float from, float to);
  void EmitBursts(float from, float to);
  void AgeAndMove(float dt);
  void BuildBillboards();

  std::vector<Particle> particles_;
  std::vector<Billboard> billboards_;
  RandomSource random_;
  float time_ = 0;
  float emitDebt_ = 0;  // fraction of a particle owed by the rate
  uint64_t emitted_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace platform
