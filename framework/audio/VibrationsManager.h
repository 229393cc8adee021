// The small wrapper through which the sound and vibration manager reaches the engine's haptics:
// one impact of a kind, or one continuous haptic run for a host component.
#pragma once
#include "platform/core/Component.h"
#include "platform/haptics/HapticImpact.h"

namespace qlFW {

class VibrationsManager {
 public:
  void Haptic(platform::HapticImpact type);
  // Nothing when the host is not running: the haptic belongs to it.
  void ContinuousHaptic(float intensity, float sharpness, float duration, platform::HapticImpact fallback,
                        const platform::Component& host);
};

}  // namespace qlFW
