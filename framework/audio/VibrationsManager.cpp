// Haptics wrapper over the engine's haptics service.
#include "framework/audio/VibrationsManager.h"

#include "platform/haptics/Haptics.h"

namespace qlFW {

// An impact names no host, so it is passed on unconditionally, whereas a continuous run depends on
// its host's state.
void VibrationsManager::Haptic(platform::HapticImpact type) { platform::Haptics::Impact(type); }

void VibrationsManager::ContinuousHaptic(float intensity, float sharpness, float duration,
                                         platform::HapticImpact fallback, const platform::Component& host) {
  // An inactive or disabled host ends the call before the engine is reached.
  if (!host.IsActiveAndEnabled()) return;
  platform::Haptics::Continuous(intensity, sharpness, duration, fallback);
}

}  // namespace qlFW
