// Picking the rival's model.
#include "game/roles/LevelNpcRandom.h"

#include "game/model/EventDefine.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"

using platform::Action;

void LevelNpcRandom::OnCreate() {
  platform::SceneObject& self = GetSceneObject();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    platform::SceneObject* model = self.Child(i);
    // Children without an Animator are passed over, so they are neither hidden nor drawn.
    if (model->GetComponent<platform::Animator>()) roleAnimators.push_back(model->AddComponent<RoleAnimator>());
  }
}

void LevelNpcRandom::OnFirstFrame() {
  for (auto& model : roleAnimators)
    if (RoleAnimator* animator = model.Get()) animator->GetSceneObject().SetActive(false);
  // The first draw is made directly, because the subscription below only serves new games
  // announced after it.
  RandomModel();
  subscriptions.On(EventDefine::LevelNewGameEvent, Action<>(this, &LevelNpcRandom::RandomModel));
}

void LevelNpcRandom::RandomModel() {
  if (roleAnimators.empty()) return;
  int index = platform::Random::Range(0, static_cast<int>(roleAnimators.size()));
  // Hiding comes before showing because the same model can be drawn twice running; the other way
  // round it would end up hidden.
  if (RoleAnimator* current = CurrRoleAnimator.Get()) current->GetSceneObject().SetActive(false);
  CurrRoleAnimator = roleAnimators[index];
  if (RoleAnimator* picked = CurrRoleAnimator.Get()) picked->GetSceneObject().SetActive(true);
}
