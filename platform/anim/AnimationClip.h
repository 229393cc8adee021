// A keyframe clip: tracks that move the local position, rotation or scale of the animated object
// or of a descendant found by its path ("TT/TT Pelvis"), looping or played once.
#pragma once
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class AnimatedProperty { Position, Rotation, Scale };

struct AnimationTrack {
  std::string path;  // empty: the animated object itself
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<float> times;     // seconds, ascending
  std::vector<Vector3> values;  // positions, scales, or rotations as Euler degrees

  // Clamped at the first and last key, straight lines between keys. Rotations go between their
  // Euler angles, so keys 0 and 360 make a whole turn rather than none.
  Vector3 SampleVector(float time) const;
  Quaternion SampleRotation(float time) const { return Quaternion::Euler(SampleVector(time)); }
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace platform
