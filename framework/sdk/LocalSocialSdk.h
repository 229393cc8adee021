// The social network's service as this game runs it: initialisation, app activation and app
// events with text parameters, all kept by the local analytics back end. A setting can make the
// initialisation fail, so that the path of dropped events can be played through.
#pragma once
#include <functional>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/sdk/AnalyticsEvent.h"

namespace qlFW::SDK {

class LocalSocialSdk : public Singleton<LocalSocialSdk> {
 public:
  static constexpr const char* kService = "social";

  // Calls onInitComplete once the service is up, or has failed (ask IsInitialized).
  void Init(const std::function<void()>& onInitComplete, const std::function<void(bool)>& onHideGame);
  bool IsInitialized() const { return initialized; }
  void ActivateApp();
  void LogAppEvent(const std::string& eventName, const EventData& parameters);

 private:
  bool initialized = false;
};

}  // namespace qlFW::SDK
