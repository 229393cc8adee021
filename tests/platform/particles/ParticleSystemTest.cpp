// Particle systems through the real frame loop: emission following its rate and multiplier,
// bursts, the cap, lifetimes, restarts on re-activation, repeatable seeds, shapes and colour.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/Template.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/render/Renderer.h"
#include "tests/support/World.h"

namespace particlestest {
namespace {

using namespace platform;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The object is inactive while the component is added and set up, so the settings are in place
  // before activation, which is what starts a system with playOnAwake. Tests that pass rate 0 get
  // particles only from bursts, from Emit or from a rate set later.
  ParticleSystem* MakeSystem(float rate, bool play = true) {
    SceneObject* o = SceneObject::Create("Effect");
    o->SetActive(false);
    ParticleSystem* p = o->AddComponent<ParticleSystem>();
    p->emission.rateOverTimeMultiplier = rate;
    p->startLifetime = 100;  // nothing dies unless a test wants it to
    p->maxParticles = 100000;
    p->playOnAwake = play;
    o->SetActive(true);
    return p;
  }
  testsupport::World world;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateTimesTheFrameTime) {
  for (float rate : {0.0f, 10.0f, 50.0f, 300.0f}) {
    ParticleSystem* p = MakeSystem(rate);
    world.StepSeconds(2.0f);
    // Two seconds give 0, 20, 100 and 600 particles; one either way is allowed for the fraction of
    // a particle due at the last frame.
    EXPECT_NEAR(static_cast<float>(p->EmittedCount()), rate * 2.0f, 1.0f) << "rate " << rate;
    // Holds because particles live 100 s here, so none has died yet.
    EXPECT_EQ(p->ParticleCount(), p->EmittedCount());
    p->GetSceneObject().Destroy();
  }
}

TEST_F(ParticleSystemTest, ChangingTheMultiplierChangesTheRateFromThenOn) {
  ParticleSystem* p = MakeSystem(100);
  world.StepSeconds(1.0f);
  uint64_t afterFirstSecond = p->EmittedCount();
  p->emission.rateOverTimeMultiplier = 300;
  world.StepSeconds(1.0f);
  EXPECT_NEAR(static_cast<float>(afterFirstSecond), 100, 2);
  // Only the second second is counted. Were the new multiplier applied to the whole running time,
  // the difference would be 600 - 100 = 500 instead of 300.
  EXPECT_NEAR(static_cast<float>(p->EmittedCount() - afterFirstSecond), 300, 6);
}

TEST_F(ParticleSystemTest, RateCurveScalesTheRateOverEachCycle) {
  ParticleSystem* p = MakeSystem(100);
  p->duration = 1;
  // Two keys at 0.5 make a hard step from 0 to 1; with a single key there the rate would ramp.
  p->emission.rateCurve = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}};  // nothing in the first half
  // Stops short of the step at 0.5 s so that frame rounding cannot let a particle through. At 1 s
  // the open half has given 0.5 * 100 = 50.
  world.StepSeconds(0.45f);
  EXPECT_EQ(p->EmittedCount(), 0u);
  world.StepSeconds(0.55f);
  EXPECT_NEAR(static_cast<float>(p->EmittedCount()), 50, 3);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndStopWithANonLoopingSystem) {
  // With rate 0 the emitted count comes from bursts alone.
  ParticleSystem* looping = MakeSystem(0);
  looping->duration = 1;
  looping->emission.bursts = {{0, 30}};
  ParticleSystem* once = MakeSystem(0);
  once->duration = 1;
  once->looping = false;
  once->emission.bursts = {{0, 30}};
  world.StepSeconds(2.5f);
  EXPECT_EQ(looping->EmittedCount(), 90u);  // at 0, 1 and 2 s
  EXPECT_EQ(once->EmittedCount(), 30u);
  // Playing ends with the single 1 s cycle, while being alive lasts as long as any particle does.
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(once->IsAlive());  // its particles still live
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsCap) {
  // At 1000 a second the cap of 20 is reached within a few frames, so most of the 30 rounds check
  // a system that is already full.
  ParticleSystem* p = MakeSystem(1000);
  p->maxParticles = 20;
  for (int i = 0; i < 30; ++i) {
    world.Step();
    ASSERT_LE(p->ParticleCount(), 20u);
  }
  EXPECT_EQ(p->ParticleCount(), 20u);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetime) {
  ParticleSystem* p = MakeSystem(60);
  p->startLifetime = 0.5f;
  world.StepSeconds(2.0f);
  // In the steady state the count is rate times lifetime, 60 * 0.5 = 30, however long the system
  // has run.
  EXPECT_NEAR(static_cast<float>(p->ParticleCount()), 30, 2);  // half a second's worth alive
  // Stop ends emission but leaves living particles to age; 0.6 s outlasts the 0.5 s lifetime, so
  // even the newest is gone and the system is no longer alive.
  p->Stop();
  world.StepSeconds(0.6f);
  EXPECT_EQ(p->ParticleCount(), 0u);
  EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, ReactivationStartsOverEmpty) {
  ParticleSystem* p = MakeSystem(50);
  world.StepSeconds(1.0f);
  ASSERT_GT(p->ParticleCount(), 0u);
  p->GetSceneObject().SetActive(false);
  // No frame is stepped in between: switching the object off clears the particles at once.
  EXPECT_EQ(p->ParticleCount(), 0u);
  p->GetSceneObject().SetActive(true);
  EXPECT_TRUE(p->IsPlaying());
  // The count and the cycle time start again from zero, so the 25 expected below are the new run's
  // alone, 50 * 0.5.
  EXPECT_EQ(p->EmittedCount(), 0u);
  EXPECT_FLOAT_EQ(p->CycleTime(), 0);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(static_cast<float>(p->EmittedCount()), 25, 1);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeItWaitsForPlay) {
  ParticleSystem* p = MakeSystem(50, false);
  world.StepSeconds(0.5f);
  EXPECT_EQ(p->EmittedCount(), 0u);
  p->Play();
  world.StepSeconds(0.5f);
  EXPECT_NEAR(static_cast<float>(p->EmittedCount()), 25, 1);
}

// Copies the positions in the system's own order, so two runs can be compared after their systems
// are destroyed.
std::vector<Vector3> Positions(const ParticleSystem& p) {
  std::vector<Vector3> out;
  for (const Particle& particle : p.Particles()) out.push_back(particle.position);
  return out;
}

TEST_F(ParticleSystemTest, AFixedSeedRepeatsAndAnotherSeedDoesNot) {
  // Made without playOnAwake, so the seed and the speed range are set before Play draws any random
  // number. Each run emits about 40 * 0.5 = 20 particles.
  auto run = [&](uint32_t seed) {
    ParticleSystem* p = MakeSystem(0, false);
    p->useAutoRandomSeed = false;
    p->randomSeed = seed;
    // A range rather than one speed gives the seed something more to vary.
    p->startSpeed = MinMax(1, 5);
    p->emission.rateOverTimeMultiplier = 40;
    p->Play();
    world.StepSeconds(0.5f);
    std::vector<Vector3> positions = Positions(*p);
    p->GetSceneObject().Destroy();
    world.Step();
    return positions;
  };
  std::vector<Vector3> first = run(7), again = run(7), other = run(8);
  // Two empty lists would be equal and let the comparison below pass without proving anything.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(ParticleSystemTest, BoxShapeStartsParticlesInsideTheScaledBoxAroundTheEmitter) {
  ParticleSystem* p = MakeSystem(0);
  // In world space the positions include the emitter's own, so x is expected around 10: half of
  // the scale 2 on each side gives 9 to 11.
  p->simulationSpace = SimulationSpace::World;
  p->shape.shapeType = ParticleShapeType::Box;
  p->shape.scale = {2, 2.6f, 0.5f};
  // Without speed the particles stay where the shape put them, so their positions show the shape
  // alone.
  p->startSpeed = 0;
  p->GetTransform().SetPosition({10, 0, 0});
  p->Emit(200);
  // The limits start inverted, lo above and hi below any expected position, so the first particle
  // replaces both.
  Vector3 lo{100, 100, 100}, hi{-100, -100, -100};
  for (const Particle& particle : p->Particles()) {
    lo = {std::min(lo.x, particle.position.x), std::min(lo.y, particle.position.y),
          std::min(lo.z, particle.position.z)};
    hi = {std::max(hi.x, particle.position.x), std::max(hi.y, particle.position.y),
          std::max(hi.z, particle.position.z)};
  }
  EXPECT_GE(lo.x, 9.0f);
  EXPECT_LE(hi.x, 11.0f);
  EXPECT_GE(lo.y, -1.3f);
  EXPECT_LE(hi.y, 1.3f);
  EXPECT_GE(lo.z, -0.25f);
  EXPECT_LE(hi.z, 0.25f);
  // The limits above would also hold if all particles started at one point; 200 spread over the
  // box must span most of its width and height.
  EXPECT_GT(hi.x - lo.x, 1.6f);  // and they fill it
  EXPECT_GT(hi.y - lo.y, 2.0f);
}

TEST_F(ParticleSystemTest, ConeShapeSendsParticlesWithinItsAngleAlongTheEmittersForward) {
  ParticleSystem* p = MakeSystem(0);
  p->simulationSpace = SimulationSpace::World;
  // No shape type is set, so this test relies on the default being the cone. The angle is measured
  // from the forward axis to the side.
  p->shape.angle = 30;
  p->startSpeed = 2;
  p->GetTransform().SetEulerAngles({-90, 0, 0});  // forward points up
  p->Emit(200);
  for (const Particle& particle : p->Particles()) {
    Vector3 d = particle.velocity.Normalized();
    // The dot product of two unit vectors is the cosine of the angle between them, so a larger
    // value means closer to the axis; the extra half degree allows for rounding.
    EXPECT_GE(Vector3::Dot(d, Vector3::Up()), std::cos(30.5f * 3.14159265f / 180) - 1e-4f);
    EXPECT_NEAR(particle.velocity.Magnitude(), 2, 1e-4);
  }
}

TEST_F(ParticleSystemTest, ColourOverLifeTintsTheStartColour) {
  ParticleSystem* p = MakeSystem(0);
  // With a life of 1 s, half a second puts the particle midway between the keys, where alpha is
  // 0.5. Tint and start colour multiply: red 1 * 1, green 1 * 0.5, alpha 0.5 * 1.
  p->startLifetime = 1;
  p->startColor = {1, 0.5f, 0, 1};
  p->colorOverLifetime.enabled = true;
  p->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  p->Emit(1);
  world.StepSeconds(0.5f);
  ASSERT_EQ(p->Billboards().size(), 1u);
  Color c = p->Billboards()[0].color;
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_NEAR(c.a, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, RendererHandsTheBillboardsToTheCamerasThatSeeItsLayer) {
  SceneObject* cameraObject = SceneObject::Create("Camera");
  // Set back along z so that the emitter at the origin lies in front of the camera, which looks
  // along +z when unturned.
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  Camera* camera = cameraObject->AddComponent<Camera>();
  ParticleSystem* p = MakeSystem(120);
  ParticleSystemRenderer* r = p->GetSceneObject().AddComponent<ParticleSystemRenderer>();
  world.StepSeconds(0.5f);
  CameraPass pass = Renderer::Get().BuildPass(*camera);
  // The pass holds one entry for the renderer, and that entry holds one billboard for each living
  // particle.
  ASSERT_EQ(pass.billboards.size(), 1u);
  EXPECT_EQ(pass.billboards[0].billboards.size(), p->ParticleCount());
  r->layer = Camera::kUiLayer;
  // The mask has one bit per layer; with only the default layer's bit set, a renderer on the UI
  // layer is left out.
  camera->cullingMask = 1u << Camera::kDefaultLayer;
  EXPECT_TRUE(Renderer::Get().BuildPass(*camera).billboards.empty());
}

TEST_F(ParticleSystemTest, TemplateFieldsSetEveryModule) {
  // Covers both ways of writing a range: startLifetime as a pair gives min 1 and max 2, startSize
  // as one number gives a min of 0.4. Listing keys for colorOverLifetime is enough to enable it,
  // and rateOverTime ends up in rateOverTimeMultiplier.
  const char* json = R"({"name": "Fire", "components": [
    {"type": "ParticleSystem", "duration": 2, "looping": false, "startLifetime": [1, 2], "startSize": 0.4,
     "startColor": [1, 0.5, 0, 1], "maxParticles": 50, "simulationSpace": "World", "useAutoRandomSeed": false,
     "randomSeed": 9, "emission": {"rateOverTime": 100, "bursts": [[0.5, 10]]},
     "shape": {"shapeType": "Box", "scale": [2, 2.6, 0.5]},
     "colorOverLifetime": [[0, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]},
    {"type": "ParticleSystemRenderer", "material": {"blend": "Additive", "lit": false}}]})";
  std::string text(json);
  auto tmpl = Template::Parse(std::vector<uint8_t>(text.begin(), text.end()), "Fire.json");
  ASSERT_TRUE(tmpl);
  SceneObject* fire = tmpl->Instantiate();
  ASSERT_TRUE(fire);
  ParticleSystem* p = fire->GetComponent<ParticleSystem>();
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->duration, 2);
  EXPECT_FALSE(p->looping);
  EXPECT_FLOAT_EQ(p->startLifetime.min, 1);
  EXPECT_FLOAT_EQ(p->startLifetime.max, 2);
  EXPECT_FLOAT_EQ(p->startSize.min, 0.4f);
  EXPECT_EQ(p->startColor, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(p->maxParticles, 50);
  EXPECT_EQ(p->simulationSpace, SimulationSpace::World);
  EXPECT_EQ(p->randomSeed, 9u);
  EXPECT_FLOAT_EQ(p->emission.rateOverTimeMultiplier, 100);
  ASSERT_EQ(p->emission.bursts.size(), 1u);
  EXPECT_EQ(p->emission.bursts[0].count, 10);
  EXPECT_EQ(p->shape.shapeType, ParticleShapeType::Box);
  EXPECT_EQ(p->shape.scale, Vector3(2, 2.6f, 0.5f));
  EXPECT_TRUE(p->colorOverLifetime.enabled);
  ParticleSystemRenderer* r = fire->GetComponent<ParticleSystemRenderer>();
  // Checked together, and fatally, because the next line goes through both pointers.
  ASSERT_TRUE(r && r->SharedMaterial());
  EXPECT_EQ(r->SharedMaterial()->Blend(), BlendMode::Additive);
  world.StepSeconds(1.0f);
  // By now 100 + 10 = 110 would be due. The shortest life is 1 s, so the cap fills before any
  // particle can die.
  EXPECT_EQ(p->ParticleCount(), 50u);  // 100 a second plus a burst, held to the cap
}

}  // namespace
}  // namespace particlestest
