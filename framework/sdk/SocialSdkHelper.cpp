// Starting the social service and sending through it.
#include "framework/sdk/SocialSdkHelper.h"

#include "framework/sdk/LocalSocialSdk.h"
#include "platform/core/Log.h"

namespace qlFW::SDK {

// Brings up the social service and forwards app events to it. A service that is already up only
// gets another activation; otherwise the activation waits for OnInitComplete.
void SocialSdkHelper::Init() {
  LocalSocialSdk& sdk = LocalSocialSdk::Instance();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init([this] { OnInitComplete(); }, [](bool) {});
}

void SocialSdkHelper::OnInitComplete() {
  LocalSocialSdk& sdk = LocalSocialSdk::Instance();
  // The completion callback also arrives after a failed start, so the service's own flag decides
  // between the activation and the log message.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    isInit = true;
  } else {
    platform::Log::Message(kInitFailedMessage);
  }
}

void SocialSdkHelper::SendEvent(const std::string& eventName) { SendEvent(eventName, {}); }

void SocialSdkHelper::SendEvent(const std::string& eventName, const EventData& eventData) {
  LocalSocialSdk& sdk = LocalSocialSdk::Instance();
  if (!sdk.IsInitialized()) return;
  sdk.LogAppEvent(eventName, eventData);
}

}  // namespace qlFW::SDK
