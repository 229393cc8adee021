// A tapping hand: the hand presses down while the ring behind it widens, then lifts while the
// ring shrinks back; one loop per second, running from the guide's creation.
#pragma once
#include "game/ui/OperationGuideBase.h"
#include "platform/ui/Image.h"

class OperationClickGuide : public OperationGuideBase {
 public:
  void ShowGuide() override;

 protected:
  void Init() override;

 private:
  platform::Ref<platform::Image> imgBg;
  platform::Ref<platform::Image> imgPointer;
};
