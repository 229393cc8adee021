// What the game asked the haptics for, in order, whether or not a device could play it: tests and
// the debug view read it. Keeps the most recent kCapacity requests.
#pragma once
#include <cstddef>
#include <deque>

#include "platform/haptics/HapticImpact.h"

namespace platform {

struct HapticRequest {
  enum class Kind { Impact, Continuous };
  Kind kind = Kind::Impact;
  HapticImpact impact = HapticImpact::Light;  // the impact, or a continuous haptic's fallback
  float intensity = 0;                        // continuous only, 0..1
  float sharpness = 0;                        // continuous only, 0..1
  float duration = 0;                         // continuous only, seconds
  double time = 0;                            // unscaled seconds since start
  bool played = false;                        // a device took it
};

class HapticsRecorder {
 public:
  static constexpr size_t kCapacity = 1024;

  void Record(const HapticRequest& request) {
    if (requests_.size() == kCapacity) requests_.pop_front();
    requests_.push_back(request);
  }
  const std::deque<HapticRequest>& Requests() const { return requests_; }
  size_t Count() const { return requests_.size(); }
  void Clear() { requests_.clear(); }

 private:
  std::deque<HapticRequest> requests_;
};

}  // namespace platform
