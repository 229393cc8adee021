// A hand sliding sideways: from startXPos to endXPos and back, looping from the first ShowGuide.
#pragma once
#include "game/ui/OperationGuideBase.h"
#include "platform/ui/Image.h"

class OperationSlideGuide : public OperationGuideBase {
 public:
  float startXPos = -110;
  float endXPos = 120;

  void ShowGuide() override;

 protected:
  void Init() override;

 private:
  platform::Ref<platform::Image> imgPointer;
};
