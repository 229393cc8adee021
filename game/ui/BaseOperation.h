// The base of the door operations and of the weapon choice: a view that slides up into place from
// half a canvas height below (0.5 s, out-quad) and back down, and carries an optional hand guide.
//   SlideShow: OnReadyShow, Show, slide in, then OnSlideShowed (the guide starts)
//   SlideHide: slide out, then Hide
//   Hide:      OnSlideHide, inactive, guide stopped, parked at the hidden position
// While it is up it hears the keys first (the one slid in last), and uses none unless it says.
#pragma once
#include "framework/ui/ViewBase.h"
#include "game/model/OperationTimings.h"
#include "game/ui/OperationGuideBase.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEvents.h"

class BaseOperation : public qlFW::ViewBase, public platform::IKeyHandler {
 public:
  static constexpr float kSlideSeconds = OperationTimings::SlideSeconds;

  // The current door's damage interval; the container writes it at each show.
  float interval = 0;
  platform::Ref<OperationGuideBase> guideBase;

  void Hide() override;
  virtual void SlideShow();
  virtual void SlideHide();
  // Whether the door being worked was played as well as it can be since the slide-in; the win
  // award pays a bonus for each such door.
  virtual bool IsTopResult() const { return false; }
  bool OnKey(platform::Key) override { return false; }

  platform::Vector3 DefaultRectPos() const { return defaultRectPos; }
  float HideYPos() const { return hideYPos; }

 protected:
  void Init() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;
  virtual void OnReadyShow() {}
  virtual void OnSlideShowed();
  virtual void OnSlideHide() {}

 private:
  platform::Tween SlideTo(float y);

  platform::Vector3 defaultRectPos;
  float hideYPos = 0;
};
