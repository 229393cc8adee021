// The player's running feet: a footstep for every stride its object covers on the ground,
// left and right in turn, whatever moves it (running, the boost, the walk onto the platform).
// A jump of more than a few metres in one frame (the role put back at the start) is no stride.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class PlayerFootsteps : public platform::Component {
 public:
  static constexpr float kStride = 1.5f;
  static constexpr float kTeleport = 3.0f;
  static constexpr float kVolume = 0.55f;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  platform::Vector3 last;
  float travelled = 0;
  bool leftFoot = true;
};
