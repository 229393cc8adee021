// The local game-analytics service: its events go to the local analytics log.
#include "framework/sdk/LocalAnalyticsSdk.h"

#include "framework/sdk/AnalyticsEventLog.h"

namespace qlFW::SDK {

namespace {

// Turns design and progression calls into records for AnalyticsEventLog, each tagged with the
// service name and its kind. A Fail on "level_3" is recorded under that name with a status field
// of "fail".
const char* StatusName(EProgressionStatus status) {
  switch (status) {
    case EProgressionStatus::Start: return "start";
    case EProgressionStatus::Complete: return "complete";
    case EProgressionStatus::Fail: return "fail";
  }
  // Reached only by a value outside the three enumerators, since each case returns.
  return "";
}

}  // namespace

void LocalAnalyticsSdk::AddDesignEvent(const std::string& eventName, const EventData& customFields) {
  AnalyticsEventLog::Instance().Record({kService, "design", eventName, customFields});
}

void LocalAnalyticsSdk::AddProgressionEvent(EProgressionStatus status, const std::string& progression) {
  AnalyticsEventLog::Instance().Record({kService, "progression", progression, {{"status", StatusName(status)}}});
}

}  // namespace qlFW::SDK
