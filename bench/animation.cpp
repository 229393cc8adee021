// One frame of animation: N animators, each posing a model of 12 bones with a looping clip of
// position and rotation keys. A level shows 2 to 4 animated models; the goal at 4 is a few
// microseconds a frame.
#include <benchmark/benchmark.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {

constexpr int kBones = 12;
constexpr int kKeys = 16;

// Builds one looping one-second clip with two tracks per bone, 24 in all, and wraps it in a
// controller with a single state.
std::shared_ptr<platform::AnimatorController> WalkController() {
  std::vector<platform::AnimationTrack> tracks;
  std::string path;
  for (int b = 0; b < kBones; ++b) {
    // The path grows with each bone: "Bone0", then "Bone0/Bone1", and so on. It leaves out the
    // model's own name and must match the chain of children built in AnimationFrame.
    path += (b ? "/" : "") + std::string("Bone") + std::to_string(b);
    for (auto property : {platform::AnimatedProperty::Position, platform::AnimatedProperty::Rotation}) {
      platform::AnimationTrack t;
      t.path = path;
      t.property = property;
      for (int k = 0; k < kKeys; ++k) {
        // Dividing by kKeys - 1 puts key 0 at 0 and key 15 at exactly 1, the clip's length.
        t.times.push_back(static_cast<float>(k) / (kKeys - 1));
        // The second component cycles through 0, 5, 10, 15, so neighbouring keys always differ.
        t.values.push_back({0, static_cast<float>(k % 4) * 5, 0});
      }
      tracks.push_back(std::move(t));
    }
  }
  platform::AnimatorState walk;
  walk.name = "walk";
  walk.clip = std::make_shared<platform::AnimationClip>("walk", 1.0f, true, std::move(tracks));
  return std::make_shared<platform::AnimatorController>(std::vector<platform::AnimatorState>{walk}, 0);
}

void AnimationFrame(benchmark::State& state) {
  platform::Log::SetConsole(false);
  platform::HeadlessApp app;
  // One controller serves every model, so the key data exists once however many animators run.
  auto controller = WalkController();
  auto models = static_cast<int>(state.range(0));
  for (int m = 0; m < models; ++m) {
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    platform::Transform* parent = &model->GetTransform();
    // Each bone becomes the parent of the next, giving a chain 12 deep.
    for (int b = 0; b < kBones; ++b)
      parent = &platform::SceneObject::Create("Bone" + std::to_string(b), parent)->GetTransform();
    model->AddComponent<platform::Animator>()->SetController(controller);
  }
  // Runs first-frame work before timing starts.
  app.Step(2);
  for (auto _ : state) app.GetEngine().Step(platform::HeadlessApp::kStep);
  state.SetItemsProcessed(state.iterations() * models);
  platform::Log::SetConsole(true);
}
BENCHMARK(AnimationFrame)->Arg(1)->Arg(4)->Arg(64);

}  // namespace
