// The security door's lock: a board turned away from upright by 2 to 6 steps of 30° either way,
// and a cylinder. A horizontal drag turns both (half a degree per pixel, to the right clockwise);
// every 30° step the cylinder crosses clicks; a release snaps both down to their step, and a board
// resting upright 0.15 s later opens the lock; one resting elsewhere shakes the lock. The left and
// right arrows turn it as a drag that way does, at a steady speed, and release it when let go.
#pragma once
#include "game/ui/BaseOperation.h"
#include "platform/delegate/MulticastAction.h"
#include "platform/routine/Routine.h"

class LockOperation : public BaseOperation {
 public:
  static constexpr int minOffset = 2;
  static constexpr int maxOffset = 12;
  static constexpr int AngleStep = 30;
  static constexpr float kKeyDegreesPerSecond = 120;

  platform::MulticastAction<> OnUnlocked;
  platform::MulticastAction<> OnStepUp;

  platform::RectTransform* Board() const { return rectBoard.Get(); }
  platform::RectTransform* Cylinder() const { return rectCylinder.Get(); }
  // The lock opened on the first release at this door.
  bool IsTopResult() const override { return openedAtRelease == 1; }
  bool OnKey(platform::Key key) override;

 protected:
  void Init() override;
  void OnReadyShow() override;
  void OnFrame() override;

 private:
  void Turn(float degrees);
  void Release();
  platform::Routine CheckUnlock();

  platform::Ref<platform::RectTransform> rectBoard;
  platform::Ref<platform::RectTransform> rectCylinder;
  int step = 0;
  int releases = 0;
  int openedAtRelease = 0;  // the release that opened the lock, 0 while it is shut
  bool turnedByKeys = false;
};
