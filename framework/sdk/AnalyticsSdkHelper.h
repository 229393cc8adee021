// The game's way into the game-analytics service: design events (launches, with optional custom
// fields) and level progression events named "level" plus the level id in at least three digits.
#pragma once
#include <string>

#include "framework/core/Singleton.h"
#include "framework/sdk/AnalyticsEvent.h"

namespace qlFW::SDK {

class AnalyticsSdkHelper : public Singleton<AnalyticsSdkHelper> {
 public:
  // Desktop platforms have no tracking authorization to ask for: the service starts at once.
  void Init();

  void AppLaunch(bool isFirst);
  void AppLaunch() { AppLaunch(false); }
  void FirstAppLaunch();
  void SendEvent(const std::string& eventName);
  void SendEvent(const std::string& eventName, const EventData& eventData);
  void LogNewProgressStart(int levelId);
  void LogNewProgressComplete(int levelId);
  void LogNewProgressFail(int levelId);

  // "level" followed by the id, zero-padded to three digits: level007, level1234.
  static std::string ProgressionName(int levelId);
};

}  // namespace qlFW::SDK
