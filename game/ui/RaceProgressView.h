// The source of the level's progress: each frame, how far the player's role has come along its
// road, raised as the progress event when it moves, so the progress bar fills as the race goes
// (0 at the start line, 1 at the end).
#pragma once
#include <optional>

#include "framework/ui/ViewBase.h"
#include "game/ui/RoadProgress.h"

class RaceProgressView : public qlFW::ViewBase {
 public:
  static constexpr const char* kRunnerPath = "Player";
  static constexpr const char* kRoadPath = "Track/PlayerRoad";
  // Smaller moves are not worth an event: a bar of 400 units moves less than half a unit.
  static constexpr float kStep = 0.001f;

 protected:
  void Init() override;
  void OnFrame() override;

 private:
  std::optional<RoadProgress> road;
  float reported = 0;
};
