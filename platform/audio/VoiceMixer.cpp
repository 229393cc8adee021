// Mixing the playing voices.
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/MixFormat.h"

namespace platform {

// Keeps the playing voices in a list and, on each Mix, adds their scaled samples into a float sum
// that is clamped to 16 bits only at the end. Add appends a voice at its first sample, and MixInto
// moves its position on by what it read. A voice that reports its end leaves the list in that same
// Mix, so Has turns false without a call to Remove.
void VoiceMixer::Add(VoiceId id, std::shared_ptr<const DeviceSamples> samples, bool loop, float volume, float pan) {
  voices_.push_back(
      Voice{id, std::move(samples), 0, loop, std::clamp(volume, 0.0f, 1.0f), std::clamp(pan, -1.0f, 1.0f)});
}

void VoiceMixer::Remove(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

bool VoiceMixer::Has(VoiceId id) const {
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Find(id)) voice->volume = std::clamp(volume, 0.0f, 1.0f);
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

bool VoiceMixer::MixInto(Voice& voice, std::vector<float>& sum) {
  static_assert(kMixChannels == 2, "the pan places a voice between two channels");
  const DeviceSamples& samples = *voice.samples;
  // At volume 0.8 and pan 0.5 the left gain is 0.8 * 0.5 = 0.4 and the right stays at 0.8.
  const float gains[kMixChannels] = {voice.volume * std::min(1.0f, 1 - voice.pan),
                                     voice.volume * std::min(1.0f, 1 + voice.pan)};
  size_t filled = 0;
  while (filled < sum.size()) {
    if (voice.at >= samples.size()) {
      // A looping clip with no samples must end here, or each run would be zero long and the loop
      // would spin forever.
      if (!voice.loop || samples.empty()) return false;
      voice.at = 0;
    }
    // A run stops at the block's end or the clip's end: a 100-sample loop fills a 256-sample block
    // in runs of 100, 100 and 56.
    size_t run = std::min(sum.size() - filled, samples.size() - voice.at);
    // Samples and the sum both start on a frame, so a sample's parity is its channel.
    for (size_t i = 0; i < run; ++i) sum[filled + i] += samples[voice.at + i] * gains[(voice.at + i) % kMixChannels];
    filled += run;
    voice.at += run;
  }
  // A one-shot voice whose last sample lands exactly on the block's end is dropped now, not one
  // silent block later.
  return voice.loop || voice.at < samples.size();
}

void VoiceMixer::Mix(int16_t* out, size_t count) {
  sum_.assign(count, 0.0f);
  std::erase_if(voices_, [this](Voice& v) { return !MixInto(v, sum_); });
  for (size_t i = 0; i < count; ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(sum_[i], -32768.0f, 32767.0f)));
}

}  // namespace platform
