// A hand sliding up and down: from startYPos to endYPos and back, looping from the first ShowGuide.
#pragma once
#include "game/ui/OperationGuideBase.h"
#include "platform/ui/Image.h"

class OperationSlideUpGuide : public OperationGuideBase {
 public:
  float startYPos = 48;
  float endYPos = -40;

  void ShowGuide() override;

 protected:
  void Init() override;

 private:
  platform::Ref<platform::Image> imgPointer;
};
