// State switching, cross-fades and posing of the animator.
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/ResourceStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace platform {

// Plays one controller state at a time. SetController finds a clip for each state, Enter selects a
// state and binds its tracks to transforms, and each Advance moves the clock and calls Pose, which
// samples the tracks and writes the transforms. Play and CrossFade both go through Resolve and
// Enter and differ in start time and fade. state_ indexes the controller's states and clips_
// alike, with -1 for none, and the bindings point at tracks owned by those clips, so a controller
// change clears all of them together.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  clips_.clear();
  state_ = -1;
  bindings_.clear();
  if (!controller_) return;
  for (const AnimatorState& s : controller_->States()) {
    std::shared_ptr<const AnimationClip> clip = s.clip;
    if (!clip && !s.clipPath.empty()) {
      clip = ResourceStore::Current().Load<AnimationClip>(s.clipPath);
      if (!clip)
        Log::Error("Animator on '" + GetSceneObject().Name() + "': state '" + s.name + "' has no clip at '" +
                   s.clipPath + "'");
    }
    // Added even when empty, because clips_ must keep the same indices as the controller's states.
    clips_.push_back(std::move(clip));
  }
  // While the animator is off nothing is entered here; OnEnable does it later.
  if (IsActiveAndEnabled()) Enter(static_cast<int>(controller_->DefaultState()), 0);
}

bool Animator::HasState(const std::string& state) const { return controller_ && controller_->FindState(state) >= 0; }

bool Animator::Resolve(const std::string& state, int& index) const {
  if (!controller_) return false;
  index = controller_->FindState(state);
  if (index < 0) Log::Warning("Animator on '" + GetSceneObject().Name() + "' has no state '" + state + "'");
  return index >= 0;
}

// An unknown name only logs a warning, and the current state plays on.
void Animator::Play(const std::string& state, float normalizedTime) {
  int index = -1;
  if (Resolve(state, index)) Enter(index, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float duration) {
  int index = -1;
  if (Resolve(state, index) && index != state_) Enter(index, 0, duration);
}

// Binds the state's tracks to the transforms their paths name (a missing path animates nothing)
// and, for a cross-fade, keeps the pose they have now to blend from.
void Animator::Enter(int state, float normalizedTime, float fadeDuration) {
  state_ = state;
  bindings_.clear();
  const auto& clip = clips_[static_cast<size_t>(state)];
  // ClipLength reads state_, so the state must be set first. Starting at 0.5 in a 2 s clip gives 1
  // s.
  time_ = normalizedTime * ClipLength();
  if (clip) {
    for (const AnimationTrack& track : clip->Tracks()) {
      Transform* target = track.path.empty() ? &GetTransform() : GetTransform().Find(track.path);
      if (!target) continue;
      // Only scale and position tracks blend from this vector; a rotation track uses the rotation
      // stored beside it.
      Vector3 from = track.property == AnimatedProperty::Scale ? target->LocalScale() : target->LocalPosition();
      bindings_.push_back({target, &track, from, target->LocalRotation()});
    }
  }
  fadeDuration_ = std::max(0.0f, fadeDuration);
  fadeElapsed_ = 0;
  // Shows the new state without waiting for the next Advance. At the start of a cross-fade the
  // blend is 0, so the old pose stays.
  if (IsActiveAndEnabled()) Pose();
}

void Animator::Advance(float deltaTime) {
  if (state_ < 0) return;
  float scaled = deltaTime * speed;
  // The two speeds multiply: 0.1 s at speed 2 in a state of speed 0.5 moves the clip by 0.1 s.
  time_ += scaled * controller_->States()[static_cast<size_t>(state_)].speed;
  if (fadeDuration_ > 0) {
    // The absolute value lets a fade finish when playing backwards too. The state's own speed does
    // not affect the fade, but a `speed` of 0 freezes it.
    fadeElapsed_ += std::fabs(scaled);
    // A duration of 0 marks the end of the fade, and Pose then uses the clip at full weight.
    if (fadeElapsed_ >= fadeDuration_) fadeDuration_ = 0;
  }
  Pose();
}

float Animator::ClipLength() const {
  const auto& clip = state_ >= 0 ? clips_[static_cast<size_t>(state_)] : nullptr;
  return clip ? clip->Length() : 0;
}

// The time to sample: wrapped into the clip when it loops, held at its ends when it plays once.
float Animator::ClipTime() const {
  float length = ClipLength();
  // Covers having no state, no clip or a clip of length 0, and keeps fmod from dividing by 0.
  if (length <= 0) return 0;
  if (clips_[static_cast<size_t>(state_)]->Loop()) {
    float t = std::fmod(time_, length);
    // fmod keeps the sign of its input, so backward play needs the shift: -0.5 in a 2 s clip
    // becomes 1.5.
    return t < 0 ? t + length : t;
  }
  return Mathf::Clamp(time_, 0.0f, length);
}

void Animator::Pose() {
  float t = ClipTime();
  float blend = fadeDuration_ > 0 ? Mathf::Clamp01(fadeElapsed_ / fadeDuration_) : 1.0f;
  for (const Binding& b : bindings_) {
    Transform* target = b.target.Get();
    // An object destroyed since Enter is skipped, and the other tracks go on.
    if (!target) continue;
    switch (b.track->property) {
      case AnimatedProperty::Position:
        target->SetLocalPosition(Vector3::Lerp(b.fromVector, b.track->SampleVector(t), blend));
        break;
      case AnimatedProperty::Scale:
        target->SetLocalScale(Vector3::Lerp(b.fromVector, b.track->SampleVector(t), blend));
        break;
      case AnimatedProperty::Rotation:
        target->SetLocalRotation(Quaternion::Slerp(b.fromRotation, b.track->SampleRotation(t), blend));
        break;
    }
  }
}

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  return state_ >= 0 ? controller_->States()[static_cast<size_t>(state_)].name : none;
}

float Animator::NormalizedTime() const {
  float length = ClipLength();
  if (length <= 0) return 0;
  float n = time_ / length;
  // Uses the unwrapped time, so 5 s into a looping 2 s clip gives 2.5, while a clip played once
  // gives 1.
  return clips_[static_cast<size_t>(state_)]->Loop() ? n : Mathf::Clamp01(n);
}

void Animator::ReadFields(const FieldReader& fields) {
  fields.Read("speed", speed);
  std::shared_ptr<AnimatorController> controller;
  if (fields.Read("controller", controller)) SetController(std::move(controller));
}

void Animator::OnEnable() {
  Engine::Current().Service<AnimationSystem>().Register(*this);
  if (controller_) Enter(static_cast<int>(controller_->DefaultState()), 0);
}

void Animator::OnDisable() {
  // The system keeps plain pointers, so the animator must leave the list before it goes away.
  // FindService may give null, and then there is no list to leave.
  if (auto* system = Engine::Current().FindService<AnimationSystem>()) system->Unregister(*this);
}

}  // namespace platform
