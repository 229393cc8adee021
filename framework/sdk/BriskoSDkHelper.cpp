// The services' start.
#include "framework/sdk/BriskoSDkHelper.h"

#include "framework/sdk/AnalyticsEventLog.h"
#include "framework/sdk/AnalyticsSdkHelper.h"
#include "framework/sdk/AnalyticsSettings.h"
#include "framework/sdk/SocialSdkHelper.h"
#include "platform/core/Log.h"

namespace qlFW::SDK {

// Starts analytics in a fixed order: the event log gets its collector before either service is
// initialised, so an event recorded during those Init calls can already reach it.
void BriskoSDkHelper::OnGameStart() {
  platform::Log::Message(kStartMessage);
  AnalyticsEventLog::Instance().UseCollector(AnalyticsSettings::Collector());
  SocialSdkHelper::Instance().Init();
  AnalyticsSdkHelper::Instance().Init();
}

}  // namespace qlFW::SDK
