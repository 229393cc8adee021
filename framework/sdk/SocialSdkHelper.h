// The game's way into the social service: start it (reporting an app activation once it is up)
// and send app events with optional text parameters. Events sent while the service is not up are
// dropped, as the service itself would.
#pragma once
#include <string>

#include "framework/core/Singleton.h"
#include "framework/sdk/AnalyticsEvent.h"

namespace qlFW::SDK {

class SocialSdkHelper : public Singleton<SocialSdkHelper> {
 public:
  static constexpr const char* kInitFailedMessage = "social SDK failed to initialise";

  void Init();
  void SendEvent(const std::string& eventName);
  void SendEvent(const std::string& eventName, const EventData& eventData);

  // Written only here; the service itself is always asked before an event is sent.
  bool IsInit() const { return isInit; }

 private:
  void OnInitComplete();

  bool isInit = false;
};

}  // namespace qlFW::SDK
