// A mix sink that keeps every sample in memory, and the measures the sound tests read from it:
// the level of a stretch of time, whether a clip starts at a moment.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoders.h"
#include "platform/audio/MixFormat.h"
#include "platform/audio/MixSamples.h"
#include "platform/audio/MixSink.h"
#include "platform/core/FileBytes.h"

namespace testsupport {

class MixCapture : public platform::MixSink {
 public:
  void Write(const int16_t* samples, size_t count) override {
    samples_.insert(samples_.end(), samples, samples + count);
  }

  const std::vector<int16_t>& Samples() const { return samples_; }
  size_t Frames() const { return samples_.size() / platform::kMixChannels; }
  static size_t FrameAt(double seconds) { return static_cast<size_t>(std::llround(seconds * platform::kMixFrequency)); }
  // One channel's sample of a frame (0 left, 1 right).
  int Sample(size_t frame, int channel) const {
    return samples_[frame * platform::kMixChannels + static_cast<size_t>(channel)];
  }

  // The root mean square of both channels over frames [from, to), 0 where nothing was mixed.
  double Rms(size_t from, size_t to) const {
    double sum = 0;
    size_t n = 0;
    for (size_t f = from; f < to && f < Frames(); ++f)
      for (int c = 0; c < platform::kMixChannels; ++c, ++n) sum += std::pow(Sample(f, c), 2);
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
  }

 private:
  std::vector<int16_t> samples_;
};

// A clip as the mix holds it: decoded from its file and converted to the mix format, both
// channels summed.
inline std::vector<float> MixedClip(const std::string& name) {
  const std::string path = std::string(DR_SOURCE_DIR) + "/data/Resources/Audio/" + name + ".ogg";
  auto clip = platform::DecodeOgg(platform::ReadFileBytes(path).value_or(std::vector<uint8_t>{}), path);
  auto samples = clip ? platform::MixSamplesFor(*clip) : nullptr;
  std::vector<float> mono;
  if (samples)
    for (size_t i = 0; i + 1 < samples->size(); i += platform::kMixChannels)
      mono.push_back(float((*samples)[i]) + float((*samples)[i + 1]));
  return mono;
}

// How surely `clip` starts within one audio buffer of `at`: the best normalised correlation of
// its first 50 ms with the mix there (1 when it plays alone; other sounds over it lower it).
inline double ClipStartsNear(const MixCapture& mix, const std::vector<float>& clip, size_t at) {
  const size_t length = std::min(clip.size(), MixCapture::FrameAt(0.05));
  double clipEnergy = 0;
  for (size_t k = 0; k < length; ++k) clipEnergy += double(clip[k]) * clip[k];
  double best = 0;
  for (size_t start = at > platform::kMixBufferFrames ? at - platform::kMixBufferFrames : 0;
       start <= at + platform::kMixBufferFrames && start + length <= mix.Frames(); ++start) {
    double dot = 0, energy = 0;
    for (size_t k = 0; k < length; ++k) {
      double m = mix.Sample(start + k, 0) + mix.Sample(start + k, 1);
      dot += m * clip[k];
      energy += m * m;
    }
    if (energy > 0) best = std::max(best, dot / std::sqrt(energy * clipEnergy));
  }
  return best;
}

}  // namespace testsupport
