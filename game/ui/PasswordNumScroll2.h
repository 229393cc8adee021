// One password wheel: a looping list of the digits 0..9 without end (index i shows i mod 10) that
// snaps a digit into its centre. It marks the centred digit when it is the wheel's target, clicks
// whenever another digit comes nearest the centre (not at its first placement) and reports the
// digit it comes to rest on.
#pragma once
#include "platform/delegate/MulticastAction.h"
#include "platform/ui/LoopListView.h"

class PasswordNumScrollItemView;

class PasswordNumScroll2 : public platform::Component {
 public:
  static constexpr const char* kItemTemplate = "Item0";

  platform::MulticastAction<int> OnPickNum;
  platform::MulticastAction<> OnOneStep;
  int targetValue = -1;

  int Value() const { return _value; }
  bool IsInited() const { return isInited; }
  platform::LoopListView* ListView() const { return listView.Get(); }
  // Snaps back to digit 0 once the wheel is placed.
  void ResetNum();
  // The digit of an index: i mod 10 taken into 0..9, also for negative indices.
  static int DigitOf(int index) { return ((index % 10) + 10) % 10; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { InitLoopList(); }

 private:
  void InitLoopList();
  platform::LoopListViewItem* OnGetItemByIndex(platform::LoopListView& view, int index);
  void OnSnapTargetChanged(platform::LoopListView& view, platform::LoopListViewItem& item);
  void OnSnapItemFinished(platform::LoopListView& view, platform::LoopListViewItem& item);

  platform::Ref<platform::LoopListView> listView;
  bool isInited = false;
  int _value = 0;
};
