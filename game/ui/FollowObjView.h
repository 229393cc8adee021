// A label that keeps itself over a scene object on screen: each frame it moves a fifth of the way
// to the object's screen point (plus an offset) in its parent's space, so it trails a fast object.
#pragma once
#include "framework/ui/ViewBase.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"

class FollowObjView : public qlFW::ViewBase {
 public:
  static constexpr float kFollowShare = 0.2f;

  platform::Ref<platform::Camera> mainCamera;
  platform::Ref<platform::Transform> target;
  platform::Vector2 offset;

  void SetInfo(platform::Transform* newTarget, platform::Vector2 newOffset) {
    target = newTarget;
    offset = newOffset;
  }
  virtual void FollowTarget();

 protected:
  void Init() override;
  void OnFrame() override {
    if (target) FollowTarget();
  }

 private:
  platform::Ref<platform::RectTransform> rectParent;
};
