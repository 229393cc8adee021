// A mix sink that keeps every sample in memory, and the measures the sound tests read from it:
// the level of a stretch of time, where a sound starts.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/MixFormat.h"
#include "platform/audio/MixSink.h"

namespace testsupport {

class MixCapture : public platform::MixSink {
 public:
  void Write(const int16_t* samples, size_t count) override { samples_.insert(samples_.end(), samples, samples + count); }

  const std::vector<int16_t>& Samples() const { return samples_; }
  size_t Frames() const { return samples_.size() / platform::kMixChannels; }
  static size_t FrameAt(double seconds) { return static_cast<size_t>(std::llround(seconds * platform::kMixFrequency)); }
  // One channel's sample of a frame (0 left, 1 right).
  int Sample(size_t frame, int channel) const { return samples_[frame * platform::kMixChannels + static_cast<size_t>(channel)]; }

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

}  // namespace testsupport
