// Drawing reactions and errors.
#include "game/autoplay/Reflexes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/model/HumanPlay.h"

float Reflexes::Reaction(bool firstMeeting) {
  const float half = (HumanPlay::ReactionMax - HumanPlay::ReactionMin) / 2;
  float reaction = HumanPlay::ReactionMin + random_.Range(0.0f, half) + random_.Range(0.0f, half);
  last_ = firstMeeting ? reaction * HumanPlay::FirstMeetingSlowdown : reaction;
  return last_;
}

float Reflexes::Error(float spread) {
  // Box-Muller on two even draws; the first kept off 0 for the logarithm.
  float u = std::max(random_.Value(), 1e-6f);
  float v = random_.Value();
  float normal = std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * std::numbers::pi_v<float> * v);
  return std::clamp(normal, -2.5f, 2.5f) * spread;
}
