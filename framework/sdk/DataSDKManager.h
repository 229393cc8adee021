// Fans named analytics events out to the registered back ends, in the order they were added,
// and hands ad-show counts to the in-house analytics checker when one is set.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/core/BehaviourSingleton.h"
#include "framework/sdk/AbstractDataSdk.h"
#include "framework/sdk/EventData.h"

namespace qlFW::SDK {

class KpAnalyticsChecker;

class DataSDKManager : public BehaviourSingleton<DataSDKManager> {
 public:
  void Init();

  // A back end destroyed later simply stops receiving events.
  void AddDataSdk(AbstractDataSdk& dataSdk);
  void SetAnalyticsChecker(KpAnalyticsChecker* checker);

  void SendEvent(const std::string& eventName);
  void SendEvent(const std::string& eventName, std::optional<float> valueToSum, const EventDataMap& eventData);

  void RewardShowCheck();
  void InterstitialShowCheck();

  // The game reports its levels through the two helpers directly; these stay empty until a back end
  // reports levels itself.
  void SendLevelStart(int levelIndex);
  void SendLevelComplete(int levelIndex);
  void SendLevelFail(int levelIndex);

  // One "[key] = [value]" line per entry, each ended by a newline; empty for no entries.
  static std::string GetDataString(const EventDataMap* dict);

 private:
  std::vector<platform::Ref<AbstractDataSdk>> dataSdkList;
  platform::Ref<KpAnalyticsChecker> analyticsChecker;
};

}  // namespace qlFW::SDK
