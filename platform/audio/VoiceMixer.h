// The sum the speaker hears: every playing voice's samples, already in the device's format
// (16-bit interleaved stereo, the mix format), scaled by the voice's volume and placed by its pan
// (-1 left, 0 centre, 1 right: the far side fades out, the near side keeps its level), added up
// and clipped. A voice that reaches its end stops, unless it loops. Not thread-safe: the audio
// backend holds the device's lock around every call.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

using DeviceSamples = std::vector<int16_t>;

class VoiceMixer {
 public:
  void Add(VoiceId id, std::shared_ptr<const DeviceSamples> samples, bool loop, float volume, float pan = 0);
  void Remove(VoiceId id);
  bool Has(VoiceId id) const;
  void SetVolume(VoiceId id, float volume);
  // Fills `out` with `count` samples (all channels counted) and moves every voice on.
  void Mix(int16_t* out, size_t count);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const DeviceSamples> samples;
    size_t at;
    bool loop;
    float volume;
    float pan;
  };
  Voice* Find(VoiceId id);
  // Adds the voice into `sum`; false once it has ended.
  static bool MixInto(Voice& voice, std::vector<float>& sum);

  std::vector<Voice> voices_;
  std::vector<float> sum_;
};

}  // namespace platform
