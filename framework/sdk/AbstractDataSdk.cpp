// The analytics back-end base.
#include "framework/sdk/AbstractDataSdk.h"

namespace qlFW::SDK {

// Starts the back end through the subclass's InitSDK on creation and forwards events to LogEvent,
// whether or not the start has finished. Until OnInitComplete runs, another Init calls InitSDK
// again.
void AbstractDataSdk::OnCreate() { Init(); }

// An override has to call this one, as _isInit is private.
void AbstractDataSdk::OnInitComplete() { _isInit = true; }

void AbstractDataSdk::Init() {
  if (_isInit) return;
  InitSDK(platform::Action<>(this, &AbstractDataSdk::OnInitComplete));
}

void AbstractDataSdk::SendEvent(const std::string& eventName) { LogEvent(eventName); }

void AbstractDataSdk::SendEvent(const std::string& eventName, std::optional<float> valueToSum,
                                const EventDataMap& eventData) {
  LogEvent(eventName, valueToSum, eventData);
}

}  // namespace qlFW::SDK
