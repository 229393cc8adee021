// The settings of the analytics back ends: the collector's address and limits, and the switch
// that makes the social service's initialisation fail.
#pragma once
#include "framework/sdk/AnalyticsCollector.h"

namespace qlFW::SDK {

struct AnalyticsSettings {
  static bool SocialInitFails();
  // An empty address: no collector.
  static AnalyticsCollector::Options Collector();
};

}  // namespace qlFW::SDK
