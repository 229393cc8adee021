// Converting clips to the mix format without SDL, for the web build: each clip's channels are
// mapped onto the two of the mix (mono to both sides, more than two folded down) and its rate is
// brought to the mix's by linear interpolation.
#include "platform/audio/MixSamples.h"

#include <algorithm>

#include "platform/audio/MixFormat.h"

namespace platform {
namespace {

// The clip's frame `frame` as a stereo pair.
std::pair<float, float> StereoFrame(const AudioClip& clip, size_t frame) {
  const auto channels = static_cast<size_t>(clip.Channels());
  const int16_t* f = clip.Samples().data() + frame * channels;
  if (channels == 1) return {f[0], f[0]};
  float left = 0, right = 0;
  for (size_t c = 0; c < channels; ++c) (c % 2 == 0 ? left : right) += f[c];
  const auto perSide = static_cast<float>((channels + 1) / 2);
  return {left / perSide, right / (static_cast<float>(channels / 2))};
}

int16_t Clip16(float v) { return static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f)); }

std::shared_ptr<DeviceSamples> Converted(const AudioClip& clip) {
  if (clip.Samples().empty() || clip.Channels() <= 0) return std::make_shared<DeviceSamples>();
  const size_t frames = clip.Samples().size() / static_cast<size_t>(clip.Channels());
  const double step = static_cast<double>(clip.Frequency()) / kMixFrequency;
  const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
  auto samples = std::make_shared<DeviceSamples>(outFrames * kMixChannels);
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto first = std::min(static_cast<size_t>(at), frames - 1);
    const size_t second = std::min(first + 1, frames - 1);
    const auto t = static_cast<float>(at - static_cast<double>(first));
    auto [l0, r0] = StereoFrame(clip, first);
    auto [l1, r1] = StereoFrame(clip, second);
    (*samples)[2 * i] = Clip16(l0 + (l1 - l0) * t);
    (*samples)[2 * i + 1] = Clip16(r0 + (r1 - r0) * t);
  }
  return samples;
}

}  // namespace

std::shared_ptr<const DeviceSamples> MixSamplesFor(const AudioClip& clip) {
  return std::static_pointer_cast<const DeviceSamples>(clip.DeviceData([&] { return Converted(clip); }));
}

}  // namespace platform
