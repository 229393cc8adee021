// The analytics keys of the settings file: "analytics.collector" (an address, empty for none)
// and "social.failInit".
#include "framework/sdk/AnalyticsSettings.h"

#include "platform/storage/Settings.h"

namespace qlFW::SDK {

bool AnalyticsSettings::SocialInitFails() { return platform::Settings::GetBool("social.failInit", false); }

AnalyticsCollector::Options AnalyticsSettings::Collector() {
  AnalyticsCollector::Options options;
  options.url = platform::Settings::GetString("analytics.collector");
  return options;
}

}  // namespace qlFW::SDK
