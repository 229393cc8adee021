// Audio clip construction.
#include "platform/audio/AudioClip.h"

#include "platform/core/Check.h"

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {
  DR_CHECK(channels_ > 0 && frequency_ > 0,
           "an audio clip made without channels or rate (decoders hand over a valid format)");
}

}  // namespace platform
