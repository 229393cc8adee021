// The analytics fan-out.
#include "framework/sdk/DataSDKManager.h"

#include "framework/sdk/KpAnalyticsChecker.h"

namespace qlFW::SDK {

// Empties only the list of back ends; the checker set by SetAnalyticsChecker stays. Back ends
// therefore have to be added after this call, since those added before it are forgotten.
void DataSDKManager::Init() { dataSdkList.clear(); }

// Duplicates are not filtered: a back end added twice receives each event twice.
void DataSDKManager::AddDataSdk(AbstractDataSdk& dataSdk) { dataSdkList.emplace_back(&dataSdk); }

void DataSDKManager::SetAnalyticsChecker(KpAnalyticsChecker* checker) { analyticsChecker = checker; }

void DataSDKManager::SendEvent(const std::string& eventName) {
  // A back end may add another while it takes the event; the new one hears from the next event.
  std::vector<platform::Ref<AbstractDataSdk>> list = dataSdkList;
  // A destroyed back end keeps its entry until Init clears the list; its reference then yields
  // null and the entry is skipped.
  for (const auto& sdk : list)
    if (AbstractDataSdk* live = sdk.Get()) live->SendEvent(eventName);
}

void DataSDKManager::SendEvent(const std::string& eventName, std::optional<float> valueToSum,
                               const EventDataMap& eventData) {
  // Iterates over a copy, as above: an AddDataSdk during the loop could reallocate the member
  // vector and invalidate its iterators.
  std::vector<platform::Ref<AbstractDataSdk>> list = dataSdkList;
  for (const auto& sdk : list)
    if (AbstractDataSdk* live = sdk.Get()) live->SendEvent(eventName, valueToSum, eventData);
}

void DataSDKManager::RewardShowCheck() {
  if (KpAnalyticsChecker* checker = analyticsChecker.Get()) checker->RewardShowCheck();
}

void DataSDKManager::InterstitialShowCheck() {
  if (KpAnalyticsChecker* checker = analyticsChecker.Get()) checker->InterstitialShowCheck();
}

void DataSDKManager::SendLevelStart(int /*levelIndex*/) {}
void DataSDKManager::SendLevelComplete(int /*levelIndex*/) {}
void DataSDKManager::SendLevelFail(int /*levelIndex*/) {}

std::string DataSDKManager::GetDataString(const EventDataMap* dict) {
  std::string text;
  if (!dict) return text;
  // Entries come out in key order, as the map sorts them: {b: 2, a: 1} gives "[a] = [1]\n[b] =
  // [2]\n".
  for (const auto& [key, value] : *dict) text += "[" + key + "] = [" + value + "]\n";
  return text;
}

}  // namespace qlFW::SDK
