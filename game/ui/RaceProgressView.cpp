// Measuring the player's way along its road for the progress bar.
#include "game/ui/RaceProgressView.h"

#include <algorithm>
#include <cmath>

#include "game/model/EventDispatch.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

Transform* FindInScene(const char* path) {
  SceneObject* found = Engine::Current().Scenes().Find(path);
  return found ? &found->GetTransform() : nullptr;
}

}  // namespace

void RaceProgressView::Init() {
  runner = FindInScene(kRunnerPath);
  start = FindInScene(kStartPath);
  finish = FindInScene(kFinishPath);
}

float RaceProgressView::Rate() const {
  if (!runner || !start || !finish) return -1;
  // The roads run along z; the end platform moves with each level's length, so it is read anew.
  float from = start->Position().z;
  float length = finish->Position().z - from;
  if (length <= 0) return -1;
  return std::clamp((runner->Position().z - from) / length, 0.0f, 1.0f);
}

void RaceProgressView::OnFrame() {
  float rate = Rate();
  if (rate < 0 || std::fabs(rate - reported) < kStep) return;
  reported = rate;
  EventDispatch::LevelGrameProgress(rate);
}
