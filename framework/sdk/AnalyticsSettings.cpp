// Built-in values until the settings file names others.
#include "framework/sdk/AnalyticsSettings.h"

namespace qlFW::SDK {

bool AnalyticsSettings::SocialInitFails() { return false; }

AnalyticsCollector::Options AnalyticsSettings::Collector() { return {}; }

}  // namespace qlFW::SDK
