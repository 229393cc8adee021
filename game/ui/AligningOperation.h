// The wood door's dial: a pointer that drifts away from upright at 20° a second towards the end of
// its ±64° range on the side it leans to, and that the player holds and drags back (half a degree
// per pixel). Every crossing of the ±7° window around upright is reported once. The left and right
// arrows hold and steer it as a drag that way does, at a steady speed, and let go when released.
#pragma once
#include "game/ui/BaseOperation.h"
#include "platform/delegate/MulticastAction.h"

class AligningOperation : public BaseOperation {
 public:
  static constexpr float maxZAngle = 64;
  static constexpr float aligningZAngle = OperationTimings::DialAlignedDegrees;
  static constexpr float kDriftSecondsPerDegree = OperationTimings::DialDriftSecondsPerDegree;
  static constexpr float kKeyDegreesPerSecond = 60;

  platform::MulticastAction<bool> OnAligningChange;

  // The pointer's angle in (-180, 180]; 0 is upright.
  float PointerAngle() const;
  bool IsAligning() const { return isAligning; }
  // The pointer never left the window around upright at this door.
  bool IsTopResult() const override { return !leftWindow; }
  platform::RectTransform* Pointer() const { return pointer.Get(); }
  bool OnKey(platform::Key key) override;

 protected:
  void Init() override;
  void OnReadyShow() override;
  void OnSlideShowed() override;
  void OnFrame() override;

 private:
  void PointerSlide();
  void SetAngle(float z);
  void Steer(float degrees);
  void SteerByKeys();

  int direction = 1;
  platform::Ref<platform::RectTransform> pointer;
  platform::Tween pointerTween;
  bool isAligning = true;
  bool leftWindow = false;
  bool steeredByKeys = false;
};
