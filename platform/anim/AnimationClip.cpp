// Keyframe sampling.
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {
namespace {

// The keys around `time` and how far between them it lies.
struct KeySpan {
  size_t from, to;
  float t;
};

KeySpan Locate(const std::vector<float>& times, float time) {
  // A track with one key, or a time at or before the first key, samples index 0 alone.
  if (times.size() < 2 || time <= times.front()) return {0, 0, 0};
  if (time >= times.back()) return {times.size() - 1, times.size() - 1, 0};
  // This is the first key strictly after `time`: with keys at 0, 1 and 3 and time 1.5, `to` is 2,
  // `from` is 1 and t is 0.25. Where two keys share a time, sampling exactly there takes the later
  // one.
  size_t to = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  size_t from = to - 1;
  float span = times[to] - times[from];
  return {from, to, span > 0 ? (time - times[from]) / span : 0};
}

}  // namespace

Vector3 AnimationTrack::SampleVector(float time) const {
  // Past this check values must be as long as times, because the indices come from times.
  if (values.empty()) return {};
  KeySpan k = Locate(times, time);
  return Vector3::LerpUnclamped(values[k.from], values[k.to], k.t);
}

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks)
    : name_(std::move(name)), length_(length), loop_(loop), tracks_(std::move(tracks)) {}

}  // namespace platform
