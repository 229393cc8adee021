// Raising the player's progress along its road.
#include "game/ui/RaceProgressView.h"

#include <cmath>

#include "game/model/EventDispatch.h"

// Measures the share again on a frame and raises it only once it is kStep or more from the last
// raised.
void RaceProgressView::Init() { road.emplace(kRunnerPath, kRoadPath); }

void RaceProgressView::OnFrame() {
  float rate = road ? road->Rate() : -1;
  if (rate < 0 || std::fabs(rate - reported) < kStep) return;
  reported = rate;
  EventDispatch::LevelGrameProgress(rate);
}
