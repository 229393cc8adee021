// The simulated ad network's full-screen card, on the top layer over everything: the word
// "Advertisement", the seconds still to watch, and on a rewarded video a close button that leaves
// the video (before its seconds are over, it gives nothing). The network closes the card when its
// ad ends; while it is up the card keeps the pointer off the panels below.
#pragma once
#include "framework/ui/PanelBase.h"
#include "platform/delegate/Delegate.h"
#include "platform/routine/Routine.h"

namespace qlFW::SDK {

class AdCard : public PanelBase {
 public:
  static constexpr const char* kPath = "UI/Ads/AdCard";

  // Counts `seconds` down; `leave` (empty: no close button) runs on the first close press.
  void Play(float seconds, platform::Action<> leave);
  // For an ad that ended while its card was still being read: the card goes on its first frame.
  void CloseOnFirstFrame();

 protected:
  void Init() override;

 private:
  platform::Routine Countdown(float seconds);
  platform::Routine CloseLater();
  void OnBtnClose();

  platform::Ref<platform::Text> txtCount;
  platform::Ref<platform::SceneObject> goClose;
  platform::Action<> leaveEarly;
};

}  // namespace qlFW::SDK
