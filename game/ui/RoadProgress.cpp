// Measuring a runner's way along its road.
#include "game/ui/RoadProgress.h"

#include <algorithm>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

Transform* FindInScene(const char* path) {
  SceneObject* found = Engine::Current().Scenes().Find(path);
  return found ? &found->GetTransform() : nullptr;
}

}  // namespace

RoadProgress::RoadProgress(const char* runnerPath, const char* roadPath)
    : runner(FindInScene(runnerPath)), start(FindInScene(roadPath)), finish(FindInScene(kFinishPath)) {}

float RoadProgress::Rate() const {
  if (!runner || !start || !finish) return -1;
  // The roads run along z; the end platform moves with each level's length, so it is read anew.
  float from = start->Position().z;
  float length = finish->Position().z - from;
  if (length <= 0) return -1;
  return std::clamp((runner->Position().z - from) / length, 0.0f, 1.0f);
}
