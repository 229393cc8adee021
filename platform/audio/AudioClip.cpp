// Audio clip construction.
#include "platform/audio/AudioClip.h"

#include "platform/core/Check.h"

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {
  DR_CHECK(channels_ > 0 && frequency_ > 0,
           "an audio clip made without channels or rate (decoders hand over a valid format)");
}

std::shared_ptr<AudioClip> AudioClip::Decoding(std::string name, int channels, int frequency,
                                               std::function<std::vector<int16_t>()> decode) {
  auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency, std::vector<int16_t>());
  clip->decoded_ = std::make_shared<std::vector<int16_t>>();
  // Outside the frames: a run locked to its frames neither waits for it nor hears of it, so the
  // frames of a seeded run stay the same; only a play of the clip waits, and hears the same samples.
  clip->decoding_ = Task::RunOutsideFrames([decode = std::move(decode), out = clip->decoded_] { *out = decode(); });
  return clip;
}

std::shared_ptr<void> AudioClip::DeviceData(const std::function<std::shared_ptr<void>()>& make) const {
  std::lock_guard lock(deviceMutex_);
  if (!deviceData_) deviceData_ = make();
  return deviceData_;
}

const std::vector<int16_t>& AudioClip::Samples() const {
  std::lock_guard lock(mutex_);
  if (decoding_.Valid()) {
    decoding_.Wait();
    samples_ = std::move(*decoded_);
    decoding_ = {};
    if (samples_.size() % static_cast<size_t>(channels_) != 0) samples_.clear();  // a stream cut mid-frame
  }
  return samples_;
}

}  // namespace platform
