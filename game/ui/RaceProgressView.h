// The source of the level's progress: each frame, how far the player's role has come from the
// start line of its road to the spot on the end platform, raised as the progress event when it
// moves, so the progress bar fills as the race goes (0 at the start line, 1 at the end).
#pragma once
#include "framework/ui/ViewBase.h"
#include "platform/core/Transform.h"

class RaceProgressView : public qlFW::ViewBase {
 public:
  static constexpr const char* kRunnerPath = "Player";
  static constexpr const char* kStartPath = "Track/PlayerRoad";
  static constexpr const char* kFinishPath = "Track/EndPlatform/EndPos";
  // Smaller moves are not worth an event: a bar of 400 units moves less than half a unit.
  static constexpr float kStep = 0.001f;

  // The share of the way from the start line to the end, 0 to 1; negative without a track.
  float Rate() const;

 protected:
  void Init() override;
  void OnFrame() override;

 private:
  platform::Ref<platform::Transform> runner;
  platform::Ref<platform::Transform> start;
  platform::Ref<platform::Transform> finish;
  float reported = 0;
};
