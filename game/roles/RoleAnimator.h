// How a role drives its character model: animation states by name, playback speed, the tool in
// its hand (every model carries all tools as hidden children at fixed places of its skeleton,
// one shown at a time) and the big and small flame of the flamethrower.
#pragma once
#include <map>
#include <string>

#include "game/config/ConfigEnums.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
}

class RoleAnimator : public platform::Component {
 public:
  // Switches at once when `duration` is 0. Asking for the state that already plays starts it
  // over, so a re-entered attack replays. Nothing happens on a model without a controller.
  void CrossFade(const std::string& state, float duration);
  void Idle() { CrossFade("idle", 0); }
  void Walk() { CrossFade("walk", 0); }
  void Doubt() { CrossFade("doubt", 0); }
  void Happy() { CrossFade("happy", 0); }
  void Win() { CrossFade("win", 0); }
  void Lose() { CrossFade("lose", 0); }
  void SetSpeed(int value);

  // Shows the tool of `type` and hides the one shown last; None hides them all.
  void SwitchWeapon(EWeaponType type);
  // Big flame when true, small flame when false (a weakened fire, not no fire).
  void ShowFire(bool value);
  void HideAllWeapon();
  void HideAllEffect();

  // The model root: the object that carries the animation controller.
  platform::Transform* modle() const { return modleTransform.Get(); }
  platform::Animator* Controller() const { return roleAnimator.Get(); }
  EWeaponType WeaponType() const { return weaponType; }

 protected:
  void OnCreate() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  platform::Ref<platform::Animator> roleAnimator;
  platform::Ref<platform::Transform> modleTransform;
  std::map<EWeaponType, platform::Ref<platform::SceneObject>> weaponDict;
  EWeaponType weaponType = EWeaponType::None;
  platform::Ref<platform::SceneObject> goFireEffect_small;
  platform::Ref<platform::SceneObject> goFireEffect_big;
};
