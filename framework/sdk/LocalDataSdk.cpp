// Named events into the analytics event log.
#include "framework/sdk/LocalDataSdk.h"

#include "framework/sdk/AnalyticsEventLog.h"

namespace qlFW::SDK {

void LocalDataSdk::LogEvent(const std::string& eventName) { LogEvent(eventName, std::nullopt, {}); }

// A value to sum travels as the parameter "value", after the event's own.
void LocalDataSdk::LogEvent(const std::string& eventName, std::optional<float> valueToSum,
                            const EventDataMap& eventData) {
  EventData parameters(eventData.begin(), eventData.end());
  if (valueToSum) parameters.emplace_back("value", std::to_string(*valueToSum));
  AnalyticsEventLog::Instance().Record({kService, "event", eventName, std::move(parameters)});
}

}  // namespace qlFW::SDK
