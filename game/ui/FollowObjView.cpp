// Following a scene object on screen.
#include "game/ui/FollowObjView.h"

#include "platform/ui/CanvasSpace.h"

using namespace platform;

// Converts the target's world position to a screen point, then to the parent's local space, and
// eases the label towards it. FollowTarget needs a live target, which OnFrame checks before
// calling it.
void FollowObjView::Init() {
  mainCamera = Camera::Main();
  rectParent = dynamic_cast<RectTransform*>(GetTransform().Parent());
}

void FollowObjView::FollowTarget() {
  Camera* camera = mainCamera.Get();
  RectTransform* parent = rectParent.Get();
  if (!camera || !parent) return;
  Vector3 screen = camera->WorldToScreenPoint(target->Position());
  Vector2 local;
  if (!CanvasSpace::ScreenToLocalPoint(*parent, {screen.x, screen.y}, local)) return;
  RectTransform* self = UIRectTransform();
  Vector2 goal = local + offset;
  // A label 100 units away moves 20 in the first frame and 16 in the next.
  self->SetAnchoredPosition(Vector2::Lerp(self->AnchoredPosition(), goal, kFollowShare));
}
