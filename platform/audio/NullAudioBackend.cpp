// Silent voices timed by the real clock.
#include "platform/audio/NullAudioBackend.h"

#include <limits>

#include "platform/core/Time.h"

namespace platform {
namespace {
// Notes for each voice when it would end on the real clock, and answers IsPlaying by comparing
// that with the present time. Finished voices stay in the map until the next Start clears them
// out.
double Now() { return Time::Current().realtimeSinceStartup; }
}  // namespace

VoiceId NullAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float /*volume*/, float /*pan*/) {
  double now = Now();
  ForgetFinished(now);
  // A 2 s clip started at 10 s ends at 12 s; infinity is never reached, so a looping voice stays
  // until Stop.
  double endsAt = loop ? std::numeric_limits<double>::infinity() : now + clip->Length();
  VoiceId id = next_++;
  voices_[id] = {endsAt};
  return id;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) {
  auto it = voices_.find(voice);
  return it != voices_.end() && Now() < it->second.endsAt;
}

void NullAudioBackend::ForgetFinished(double now) {
  std::erase_if(voices_, [now](const auto& entry) { return entry.second.endsAt <= now; });
}

}  // namespace platform
