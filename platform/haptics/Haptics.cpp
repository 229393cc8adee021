// Haptic requests: recorded, then played on a game controller's motors when there is one.
#include "platform/haptics/Haptics.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace platform {
namespace {

struct ImpactFeel {
  float low, high, seconds;
};

// Short knocks: a heavier impact runs both motors harder and a little longer.
ImpactFeel FeelOf(HapticImpact impact) {
  switch (impact) {
    case HapticImpact::Light: return {0.2f, 0.35f, 0.025f};
    case HapticImpact::Medium: return {0.45f, 0.6f, 0.045f};
    case HapticImpact::Heavy: return {0.9f, 1.0f, 0.07f};
  }
  return {0, 0, 0};
}

}  // namespace

Haptics::Haptics(Engine& /*engine*/) {}

Haptics& Haptics::Current() { return Engine::Current().Service<Haptics>(); }

void Haptics::PlayImpact(HapticImpact impact) {
  ImpactFeel feel = FeelOf(impact);
  HapticRequest r;
  r.kind = HapticRequest::Kind::Impact;
  r.impact = impact;
  r.time = Time::UnscaledTime();
  r.played = rumble_.Rumble(feel.low, feel.high, feel.seconds);
  recorder_.Record(r);
}

// Intensity drives the deep motor; sharpness adds the buzzing one. A pad's motors hold any level
// for any time, so the fallback impact is never needed here; it is recorded with the request.
void Haptics::PlayContinuous(float intensity, float sharpness, float duration, HapticImpact fallback) {
  HapticRequest r;
  r.kind = HapticRequest::Kind::Continuous;
  r.impact = fallback;
  r.intensity = std::clamp(intensity, 0.0f, 1.0f);
  r.sharpness = std::clamp(sharpness, 0.0f, 1.0f);
  r.duration = std::max(0.0f, duration);
  r.time = Time::UnscaledTime();
  r.played = rumble_.Rumble(r.intensity, r.intensity * r.sharpness, r.duration);
  recorder_.Record(r);
}

}  // namespace platform
