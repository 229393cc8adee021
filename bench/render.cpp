// One drawn frame of a level-sized scene: 300 lit meshes (cubes, cylinders and spheres in five
// materials, some transparent) and 2,000 particles in four systems, on the 750 x 1334 portrait
// screen. In a window (OpenGL; under Xvfb that is Mesa's software rasteriser) the goal is under
// 8 ms a frame; without one the same frame through the null backend shows the engine's own share.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/HeadlessApp.h"
#include "platform/app/SdlApp.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;

// The three counts fix the load the timings stand for: 300 meshes and 4 × 500 = 2,000 particles.
// Changing one makes new results incomparable with earlier ones.
constexpr int kMeshes = 300;
constexpr int kParticleSystems = 4;
constexpr int kParticlesEach = 500;

// Fills whatever scene is current, so both callers create their app first. Nothing is handed back,
// as the objects belong to the scene and not to this function.
void BuildScene() {
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->SetTag(Camera::kMainCameraTag);
  cam->GetTransform().SetPosition({0, 6, -10});
  cam->GetTransform().SetEulerAngles({20, 0, 0});
  cam->AddComponent<Camera>();
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>();

  const char* shapes[] = {"Cube", "Cylinder", "Sphere"};
  // Each material is shared by the 60 meshes whose index has the same remainder by 5, so the 300
  // meshes add no materials of their own. The last entry alone is transparent, which makes 60
  // transparent meshes.
  std::shared_ptr<Material> materials[] = {
      Material::Create(BlendMode::Opaque, true, {0.8f, 0.3f, 0.2f, 1}),
      Material::Create(BlendMode::Opaque, true, {0.2f, 0.6f, 0.9f, 1}),
      Material::Create(BlendMode::Opaque, true, {0.9f, 0.8f, 0.3f, 1}),
      Material::Create(BlendMode::Opaque, false, {0.5f, 0.5f, 0.5f, 1}),
      Material::Create(BlendMode::Transparent, true, {0.7f, 0.9f, 1.0f, 0.5f}),
  };
  for (int i = 0; i < kMeshes; ++i) {
    SceneObject* o = SceneObject::Create("Mesh");
    // Lays out 30 rows of ten. The integer division picks the row: mesh 0 stands at x -4.5, z 0,
    // and mesh 299 at x 4.5, z 29 * 1.5 = 43.5.
    o->GetTransform().SetPosition({static_cast<float>(i % 10) - 4.5f, 0, static_cast<float>(i / 10) * 1.5f});
    // 17 shares no factor with 360, so no two of the 300 meshes get the same yaw. Mesh 22, for
    // example, gets 374 % 360 = 14 degrees.
    o->GetTransform().SetEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
    o->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(shapes[i % 3]));
    // Shapes repeat every 3 and materials every 5, so all 15 pairings occur, 20 times each.
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 5]);
  }
  auto glow = Material::Create(BlendMode::Additive, false, {1, 0.6f, 0.2f, 1});
  for (int i = 0; i < kParticleSystems; ++i) {
    SceneObject* o = SceneObject::Create("Fire");
    // The object stays inactive until its system and renderer are fully set up, so it is not
    // active with half its settings.
    o->SetActive(false);
    o->GetTransform().SetPosition({static_cast<float>(i) * 3 - 4.5f, 1, 8});
    o->GetTransform().SetEulerAngles({-90, 0, 0});
    ParticleSystem* p = o->AddComponent<ParticleSystem>();
    p->maxParticles = kParticlesEach;
    // At 1,000 a second and 3 seconds of life about 3,000 particles would be alive, so the limit
    // of 500, not the rate, sets the load.
    p->emission.rateOverTimeMultiplier = 1000;
    p->startLifetime = 3;
    p->startSpeed = MinMax(0.5f, 1.5f);
    p->startSize = MinMax(0.2f, 0.5f);
    p->simulationSpace = SimulationSpace::World;
    o->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(glow);
    o->SetActive(true);
  }
}

// The renderer's totals keep growing, so the difference of two snapshots is averaged over the
// frames between them. If 10 frames add 3,000 mesh draws, "meshes" reads 300.
void ReportDraws(benchmark::State& state, const RenderStats& before, const RenderStats& after) {
  double frames = static_cast<double>(after.frames - before.frames);
  // Without a frame between the snapshots there is no mean to give, so the counters are left out
  // instead of dividing by zero.
  if (frames <= 0) return;
  state.counters["meshes"] = static_cast<double>(after.meshDraws - before.meshDraws) / frames;
  state.counters["particles"] = static_cast<double>(after.billboards - before.billboards) / frames;
  state.counters["drawCalls"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
}

// The frame in a window: `withScene` false measures the window alone (clear, present).
void FrameInWindow(benchmark::State& state, bool withScene) {
  Log::SetConsole(false);
  Device::Reset();
  // Has to follow the reset, which would otherwise undo it.
  Device::SetTargetFrameRate(100000);  // no pacing: the frame as fast as it goes
  std::string error;
  std::unique_ptr<SdlApp> app = SdlApp::Open({}, &error);
  if (!app) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  app->SetWindowSize(750, 1334);
  if (withScene) BuildScene();
  app->Run(120);  // fill the particle systems and warm the caches
  // Checked once frames have run, because a display may grant another size than the one asked for,
  // and a frame with a different number of pixels would not compare.
  if (Device::ScreenWidth() != 750 || Device::ScreenHeight() != 1334) {
    state.SkipWithError("the display cannot hold a 750 x 1334 window");
    return;
  }
  // Taken after the warm-up, so its 120 frames do not enter the means.
  RenderStats before = Renderer::Get().Stats();
  for (auto _ : state) app->Frame();
  ReportDraws(state, before, Renderer::Get().Stats());
  // The window closes before the device settings it ran under are reset.
  app.reset();
  Device::Reset();
  Log::SetConsole(true);
}

void BM_RenderFrameInWindow(benchmark::State& state) { FrameInWindow(state, true); }
void BM_EmptyFrameInWindow(benchmark::State& state) { FrameInWindow(state, false); }

void BM_RenderFrameHeadless(benchmark::State& state) {
  Log::SetConsole(false);
  Device::Reset();
  HeadlessApp app;
  BuildScene();
  app.Step(120);
  RenderStats before = Renderer::Get().Stats();
  // Steps the engine directly by a fixed time, so simulated time advances equally in each
  // iteration however long the frame takes.
  for (auto _ : state) app.GetEngine().Step(HeadlessApp::kStep);
  ReportDraws(state, before, Renderer::Get().Stats());
  Log::SetConsole(true);
}

}  // namespace

// Wall time is what counts in a window: the default, CPU time of the main thread, would miss
// waiting for the present and work done on other threads.
BENCHMARK(BM_RenderFrameInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyFrameInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFrameHeadless)->Unit(benchmark::kMicrosecond);
