// Sliding an operation in and out.
#include "game/ui/BaseOperation.h"

#include "framework/ui/UIManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TweenShortcuts.h"

using namespace platform;

// Moves a view between its laid-out position, recorded here, and one half a canvas lower.
// Subclasses hook into the steps, and the completion of each slide triggers the next one.
void BaseOperation::Init() {
  defaultRectPos = UIRectTransform()->AnchoredPosition3D();
  hideYPos = defaultRectPos.y - qlFW::UIManager::Instance().CanvasSize().y * 0.5f;
  guideBase = GetSceneObject().GetComponentInChildren<OperationGuideBase>();
}

void BaseOperation::RegisterEvent() { EventSystem::Current().AddKeyHandler(*this); }
void BaseOperation::UnregisterEvent() { EventSystem::Current().RemoveKeyHandler(*this); }

Tween BaseOperation::SlideTo(float y) {
  return TweenAnchorPosY(*UIRectTransform(), y, kSlideSeconds).SetEase(Ease::OutQuad);
}

void BaseOperation::SlideShow() {
  // Runs before Show, so the subclass has reset its state by the time the view appears.
  OnReadyShow();
  Show();
  SlideTo(defaultRectPos.y).OnComplete([this] { OnSlideShowed(); });
}

void BaseOperation::SlideHide() {
  SlideTo(hideYPos).OnComplete([this] { Hide(); });
}

void BaseOperation::OnSlideShowed() {
  if (guideBase) guideBase->ShowGuide();
}

void BaseOperation::Hide() {
  OnSlideHide();
  ViewBase::Hide();
  if (guideBase) guideBase->StopGuide();
  // Hide can also be called without a slide; parking the view here lets the next SlideShow still
  // start from below.
  UIRectTransform()->SetAnchoredPosition3D({defaultRectPos.x, hideYPos, defaultRectPos.z});
}
