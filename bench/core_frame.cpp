// One frame of the engine core (Engine::Step) over a scene of 1,000 objects, each carrying one
// component with an each-frame hook. The goal is under 50 microseconds per frame in a release build.
#include <benchmark/benchmark.h>

#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

constexpr int kObjects = 1000;

// The cheapest real work: count frames.
class Counter : public platform::Component {
 public:
  long frames = 0;

 protected:
  void OnFrame() override { ++frames; }
};

// What a moving road object does each frame.
class Mover : public platform::Component {
 protected:
  void OnFrame() override {
    platform::Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + platform::Vector3::Forward() * platform::Time::DeltaTime());
  }
};

template <class TComponent>
void FrameOf1000(benchmark::State& state) {
  platform::Log::SetConsole(false);
  platform::HeadlessApp app;
  for (int i = 0; i < kObjects; ++i) platform::SceneObject::Create("Object")->AddComponent<TComponent>();
  app.Step(2);  // past the first-frame hooks
  for (auto _ : state) app.GetEngine().Step(platform::HeadlessApp::kStep);
  state.SetItemsProcessed(state.iterations() * kObjects);
  platform::Log::SetConsole(true);
}

void BM_FrameOf1000Counters(benchmark::State& state) { FrameOf1000<Counter>(state); }
void BM_FrameOf1000Movers(benchmark::State& state) { FrameOf1000<Mover>(state); }

// Half the objects under parents, so the hooks are spread over a tree rather than a flat list.
void BM_FrameOf1000MoversInATree(benchmark::State& state) {
  platform::Log::SetConsole(false);
  platform::HeadlessApp app;
  for (int i = 0; i < kObjects / 2; ++i) {
    platform::SceneObject* parent = platform::SceneObject::Create("Parent");
    parent->AddComponent<Mover>();
    platform::SceneObject::Create("Child", &parent->GetTransform())->AddComponent<Mover>();
  }
  app.Step(2);
  for (auto _ : state) app.GetEngine().Step(platform::HeadlessApp::kStep);
  state.SetItemsProcessed(state.iterations() * kObjects);
  platform::Log::SetConsole(true);
}

BENCHMARK(BM_FrameOf1000Counters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOf1000Movers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOf1000MoversInATree)->Unit(benchmark::kMicrosecond);

}  // namespace
