// Mixing frame by frame.
#include "platform/audio/GameTimeAudioBackend.h"

#include <cmath>

#include "platform/audio/MixFormat.h"
#include "platform/audio/MixSamples.h"

namespace platform {

GameTimeAudioBackend::GameTimeAudioBackend(std::shared_ptr<MixSink> sink, double startSeconds)
    : sink_(std::move(sink)), startSeconds_(startSeconds) {}

VoiceId GameTimeAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pan) {
  std::shared_ptr<const DeviceSamples> samples = MixSamplesFor(*clip);
  if (!samples) return 0;
  VoiceId id = next_++;
  mixer_.Add(id, std::move(samples), loop, volume, pan);
  return id;
}

// The frame count is taken from the whole time since the start, so frame times that do not
// fall on a sample add no drift.
void GameTimeAudioBackend::MixUntil(double nowSeconds) {
  auto due = static_cast<long long>(std::llround((nowSeconds - startSeconds_) * kMixFrequency)) - framesMixed_;
  if (due <= 0) return;
  buffer_.resize(static_cast<size_t>(due) * kMixChannels);
  mixer_.Mix(buffer_.data(), buffer_.size());
  if (sink_) sink_->Write(buffer_.data(), buffer_.size());
  framesMixed_ += due;
}

}  // namespace platform
