// One physics step (bodies moved, bounds swept, new trigger contacts found) over N static
// colliders scattered along two roads (one every 2 units of each road, as densely as doors and
// their parts stand), with 10 moving triggers walking through them. A level's own load is about
// 40 colliders; the goal there is well under 20 microseconds a step, and a step should grow about
// linearly with the colliders.
#include <benchmark/benchmark.h>

#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kWalkers = 10;

void PhysicsStep(benchmark::State& state) {
  platform::Log::SetConsole(false);
  platform::HeadlessApp app;
  platform::Random::Seed(7);
  auto colliders = static_cast<int>(state.range(0));
  for (int i = 0; i < colliders; ++i) {
    platform::SceneObject* door = platform::SceneObject::Create("Door");
    door->SetTag("DoorFront");
    door->GetTransform().SetPosition(
        {i % 2 == 0 ? -2.0f : 2.0f, 0, platform::Random::Range(0.0f, static_cast<float>(colliders))});
    door->GetTransform().SetEulerAngles({0, platform::Random::Range(0.0f, 40.0f), 0});
    door->AddComponent<platform::BoxCollider>()->isTrigger = true;
  }
  std::vector<platform::Rigidbody*> walkers;
  for (int i = 0; i < kWalkers; ++i) {
    platform::SceneObject* role = platform::SceneObject::Create("Role");
    role->GetTransform().SetPosition({i % 2 == 0 ? -2.0f : 2.0f, 0, static_cast<float>(i * colliders) / kWalkers});
    role->AddComponent<platform::SphereCollider>();
    auto* body = role->AddComponent<platform::Rigidbody>();
    body->useGravity = false;
    body->velocity = {0, 0, 5};
    walkers.push_back(body);
  }
  platform::PhysicsWorld& world = platform::PhysicsWorld::Current();
  for (auto _ : state) world.Step(0.02f);
  state.SetItemsProcessed(state.iterations() * (colliders + kWalkers));
  platform::Log::SetConsole(true);
}
BENCHMARK(PhysicsStep)->Arg(40)->Arg(200)->Arg(1000)->Arg(5000);

}  // namespace
