// A hand sliding up and down: from startYPos to endYPos and back, looping from the first ShowGuide.
#pragma once
#include "game/ui/OperationGuideBase.h"
#include "platform/ui/Image.h"

class OperationSlideUpGuide : public OperationGuideBase {
 public:
  float startYPos = 48;
  float endYPos = -40;

  void ShowGuide() override;
  void StopGuide() override { StopSequence(seq); }
  void KillGuide() override { KillSequence(seq); }

 protected:
  void Init() override;
  void OnClose() override { KillGuide(); }

 private:
  platform::Ref<platform::Image> imgPointer;
  platform::Sequence seq;
};
