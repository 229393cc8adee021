// The local social service: its events go to the local analytics log.
#include "framework/sdk/LocalSocialSdk.h"

#include "framework/sdk/AnalyticsEventLog.h"
#include "framework/sdk/AnalyticsSettings.h"

namespace qlFW::SDK {

void LocalSocialSdk::Init(const std::function<void()>& onInitComplete, const std::function<void(bool)>&) {
  initialized = !AnalyticsSettings::SocialInitFails();
  if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::ActivateApp() {
  AnalyticsEventLog::Instance().Record({kService, "activation", "app_activation", {}});
}

void LocalSocialSdk::LogAppEvent(const std::string& eventName, const EventData& parameters) {
  AnalyticsEventLog::Instance().Record({kService, "app_event", eventName, parameters});
}

}  // namespace qlFW::SDK
