// How far a runner has come along its road: from the road's start line to the stand point on the
// end platform, as a share from 0 to 1. Both roads start on one line and end at the one platform,
// so the player's share and the rival's compare.
#pragma once
#include "platform/core/Transform.h"

class RoadProgress {
 public:
  static constexpr const char* kFinishPath = "Track/EndPlatform/EndPos";

  // The runner and the road by their paths in the scene; what is missing gives no share.
  RoadProgress(const char* runnerPath, const char* roadPath);

  // 0 on the start line, 1 on the stand point; negative without a runner or a track.
  float Rate() const;

 private:
  platform::Ref<platform::Transform> runner;
  platform::Ref<platform::Transform> start;
  platform::Ref<platform::Transform> finish;
};
