// The rival's look: one RoleAnimator per character model (a direct child carrying an animation
// controller), and on every new game one of them drawn at random and shown.
#pragma once
#include <vector>

#include "framework/core/EventSubscriptions.h"
#include "game/roles/RoleAnimator.h"

class LevelNpcRandom : public platform::Component {
 public:
  platform::Ref<RoleAnimator> CurrRoleAnimator;
  const std::vector<platform::Ref<RoleAnimator>>& RoleAnimators() const { return roleAnimators; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void RandomModel();

  std::vector<platform::Ref<RoleAnimator>> roleAnimators;
  qlFW::EventSubscriptions subscriptions;
};
