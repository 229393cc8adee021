// The local back end of the named analytics events (the ad steps among them): each event becomes a
// line of the analytics event log, under the service "data".
#pragma once
#include "framework/sdk/AbstractDataSdk.h"

namespace qlFW::SDK {

class LocalDataSdk : public AbstractDataSdk {
 public:
  static constexpr const char* kService = "data";

 protected:
  void InitSDK(platform::Action<> onInitComplete) override { onInitComplete(); }
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, std::optional<float> valueToSum, const EventDataMap& eventData) override;
};

}  // namespace qlFW::SDK
