// A component that plays the states of an animation controller on its object and the
// descendants its clips name. Play switches at once; CrossFade blends from the pose at the moment
// of the call into the new state over `duration` seconds (0: at once). Playback `speed` scales
// time for every state (each state may have its own speed too). While switched off the animator
// leaves the transforms alone; switched on again it starts over in the default state.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class FieldReader;

class Animator : public Component {
 public:
  float speed = 1.0f;

  // Binds the states' clips (clip assets load now) and enters the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  bool HasState(const std::string& state) const;
  // Starts `state` at `normalizedTime` (0: its beginning), restarting it if it plays.
  void Play(const std::string& state, float normalizedTime = 0);
  // Asking for the state that already plays (or is being blended in) changes nothing.
  void CrossFade(const std::string& state, float duration);

  // Empty without a controller.
  const std::string& CurrentStateName() const;
  // Time in the current state over its clip's length: past 1 on a looping clip (the whole part
  // counts the loops), held at 1 when a clip that plays once is over.
  float NormalizedTime() const;
  bool IsInTransition() const { return fadeDuration_ > 0; }

  // Advances by `deltaTime` scaled seconds and poses the transforms (the animation system calls it).
  void Advance(float deltaTime);

  void ReadFields(const FieldReader& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  struct Binding {
    Ref<Transform> target;
    const AnimationTrack* track;
    Vector3 fromVector;  // the pose when a cross-fade began
    Quaternion fromRotation;
  };

  void Enter(int state, float normalizedTime, float fadeDuration = 0);
  bool Resolve(const std::string& state, int& index) const;
  float ClipLength() const;
  float ClipTime() const;
  void Pose();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;  // per state; empty where none
  int state_ = -1;
  float time_ = 0;  // seconds into the state, unwrapped
  std::vector<Binding> bindings_;
  float fadeDuration_ = 0;  // 0: no cross-fade
  float fadeElapsed_ = 0;
};

}  // namespace platform
