// Where a copy of the mix goes as it is made (a WAV file for the runner's --audio-out, a test's
// capture): every sample the mixer writes, in the mix format, in order.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

class MixSink {
 public:
  virtual ~MixSink() = default;
  // `count` samples, all channels counted. A sound card's mixer calls it on its audio thread.
  virtual void Write(const int16_t* samples, size_t count) = 0;
};

}  // namespace platform
