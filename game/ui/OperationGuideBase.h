// The base of the looping hand hints an operation carries among its children: shown (started or
// restarted from its first frame), stopped (paused, holding its pose) and killed.
#pragma once
#include "framework/ui/ViewBase.h"
#include "platform/tween/Sequence.h"

class OperationGuideBase : public qlFW::ViewBase {
 public:
  virtual void ShowGuide() {}
  virtual void StopGuide() {}
  virtual void KillGuide() {}

 protected:
  // What the three guides share: restart the loop if it was built, else build it.
  template <class Build>
  void ShowSequence(platform::Sequence& seq, Build&& build) {
    if (seq.IsActive())
      seq.Restart(true);
    else
      seq = build();
  }
  static void StopSequence(platform::Sequence& seq) {
    if (seq.IsActive()) seq.Pause();
  }
  static void KillSequence(platform::Sequence& seq) {
    if (seq.IsActive()) seq.Kill();
  }
};
