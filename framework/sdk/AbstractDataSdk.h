// Base of a pluggable analytics back end: a component that starts itself when it is created and
// takes named events, with an optional value to sum and text parameters.
#pragma once
#include <optional>
#include <string>

#include "framework/sdk/EventData.h"
#include "platform/core/Component.h"
#include "platform/delegate/Delegate.h"

namespace qlFW::SDK {

class AbstractDataSdk : public platform::Component {
 public:
  bool IsInit() const { return _isInit; }

  // Starts the back end unless it already is.
  virtual void Init();
  virtual void SendEvent(const std::string& eventName);
  virtual void SendEvent(const std::string& eventName, std::optional<float> valueToSum, const EventDataMap& eventData);

 protected:
  // Starts the back end; calls `onInitComplete` once it is ready.
  virtual void InitSDK(platform::Action<> onInitComplete) = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, std::optional<float> valueToSum,
                        const EventDataMap& eventData) = 0;
  virtual void OnInitComplete();

  void OnCreate() override;

 private:
  bool _isInit = false;
};

}  // namespace qlFW::SDK
