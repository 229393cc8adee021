// The base of the looping hand hints an operation carries among its children: shown (started or
// restarted from its first frame), stopped (paused, holding its pose) and killed.
#pragma once
#include "framework/ui/ViewBase.h"
#include "platform/tween/Sequence.h"

class OperationGuideBase : public qlFW::ViewBase {
 public:
  virtual void ShowGuide() {}
  virtual void StopGuide() {
    if (seq.IsActive()) seq.Pause();
  }
  virtual void KillGuide() {
    if (seq.IsActive()) seq.Kill();
  }

 protected:
  void OnClose() override { KillGuide(); }

  // Restarts the loop if it was built, else builds it.
  template <class Build>
  void ShowSequence(Build&& build) {
    if (seq.IsActive())
      seq.Restart(true);
    else
      seq = build();
  }

 private:
  platform::Sequence seq;  // the guide's loop
};
