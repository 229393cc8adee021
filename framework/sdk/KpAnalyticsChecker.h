// Decides when a player has become worth one report to the maker's analytics service and fires a
// caller's action then, once in the lifetime of the installation. The goals come from the
// analytics configuration: a chance in percent at start, and goals per activity (rewarded videos
// shown, interstitials shown, seconds of play); the first goal reached fires.
#pragma once
#include <map>

#include "framework/sdk/KpAnalyticsConfig.h"
#include "platform/delegate/Delegate.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHost.h"

namespace qlFW::SDK {

class KpAnalyticsChecker : public platform::RoutineHost {
 public:
  static constexpr const char* kActionKey = "Local_KP_Analytics_Action_Key";

  // After a firing in this or an earlier run, calls `action` at once and reads no configuration.
  void StartAnalytics(platform::Action<> action);
  void RewardShowCheck();
  void InterstitialShowCheck();
  // Reads the goals from the analytics configuration and applies the start rules; bad content is
  // logged and ends the reading there.
  void InitKpAnalyticsConfig();

  bool IsFinished() const { return isFinishAnalytics; }

 private:
  void Check(int id);
  void CheckPass(int id);
  void Fire();
  platform::Routine PlayingTimeCrot(float seconds);

  platform::Action<> analyticsHandle;
  bool isFinishAnalytics = false;
  std::map<int, KpAnalyticsConfig> configDict;
};

}  // namespace qlFW::SDK
