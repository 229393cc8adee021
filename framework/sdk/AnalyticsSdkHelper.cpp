// Design and progression events through the game-analytics service.
#include "framework/sdk/AnalyticsSdkHelper.h"

#include <cstdio>

#include "framework/sdk/LocalAnalyticsSdk.h"

namespace qlFW::SDK {

// Forwards launches, named events and level progress to LocalAnalyticsSdk and keeps no state of
// its own. Launches and plain names all end in the two-argument SendEvent, which adds a design
// event, while the level calls pair a status with the text from ProgressionName.
void AnalyticsSdkHelper::Init() { LocalAnalyticsSdk::Instance().Initialize(); }

void AnalyticsSdkHelper::AppLaunch(bool isFirst) {
  // A first launch sends two events, FirstAppLaunch and then AppLaunch.
  if (isFirst) FirstAppLaunch();
  SendEvent("AppLaunch");
}

void AnalyticsSdkHelper::FirstAppLaunch() { SendEvent("FirstAppLaunch"); }

void AnalyticsSdkHelper::SendEvent(const std::string& eventName) { SendEvent(eventName, {}); }

void AnalyticsSdkHelper::SendEvent(const std::string& eventName, const EventData& eventData) {
  LocalAnalyticsSdk::Instance().AddDesignEvent(eventName, eventData);
}

void AnalyticsSdkHelper::LogNewProgressStart(int levelId) {
  LocalAnalyticsSdk::Instance().AddProgressionEvent(EProgressionStatus::Start, ProgressionName(levelId));
}

void AnalyticsSdkHelper::LogNewProgressComplete(int levelId) {
  LocalAnalyticsSdk::Instance().AddProgressionEvent(EProgressionStatus::Complete, ProgressionName(levelId));
}

void AnalyticsSdkHelper::LogNewProgressFail(int levelId) {
  LocalAnalyticsSdk::Instance().AddProgressionEvent(EProgressionStatus::Fail, ProgressionName(levelId));
}

std::string AnalyticsSdkHelper::ProgressionName(int levelId) {
  // The longest int has 11 characters, so "level", the number and the terminator need at most 17
  // bytes.
  char text[24];
  std::snprintf(text, sizeof text, "level%03d", levelId);
  return text;
}

}  // namespace qlFW::SDK
