// Counting strides.
#include "game/roles/PlayerFootsteps.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/SoundNames.h"
#include "platform/core/SceneObject.h"

// Adds up ground distance frame by frame and plays one footstep per kStride, alternating feet.
// Height is ignored, and starting from the current position on enabling keeps earlier movement out
// of the count.
void PlayerFootsteps::OnEnable() { last = GetTransform().Position(); }

void PlayerFootsteps::OnFrame() {
  platform::Vector3 now = GetTransform().Position();
  platform::Vector3 step = now - last;
  // Updated before the teleport check, so a jump is measured once and not again on the next frame.
  last = now;
  step.y = 0;
  float distance = step.Magnitude();
  if (distance > kTeleport) return;
  travelled += distance;
  if (travelled < kStride) return;
  // Keeps the remainder: 1.4 + 0.2 = 1.6 plays a step and carries 0.1 over.
  travelled -= kStride;
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(leftFoot ? SoundNames::Footstep1 : SoundNames::Footstep2,
                                                           kVolume, 0);
  leftFoot = !leftFoot;
}
