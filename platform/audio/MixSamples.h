// A clip's samples in the mix format, converted once (through SDL's converter on the desktop, no
// audio device needed; by web/MixSamples.cpp in the web build) and kept with the clip, so every
// backend that mixes shares one copy.
#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

// Empty (and logged) when the clip cannot be converted.
std::shared_ptr<const DeviceSamples> MixSamplesFor(const AudioClip& clip);

}  // namespace platform
