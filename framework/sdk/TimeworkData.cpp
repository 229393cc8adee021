// Start and send on the engine's real-time clock.
#include "framework/sdk/TimeworkData.h"

#include "platform/core/Time.h"

namespace qlFW::SDK {

TimeworkData::TimeworkData(std::string signKey, platform::Action<float> dataAction)
    : signKey(std::move(signKey)), dataAction(std::move(dataAction)) {}

void TimeworkData::Start() { startTime = platform::Time::RealtimeSinceStartup(); }

void TimeworkData::Send() {
  if (startTime < 0) return;
  const double now = platform::Time::RealtimeSinceStartup();
  if (now <= startTime) return;  // no time has passed: stays running
  const double elapsed = now - startTime;
  startTime = -1;
  if (dataAction) dataAction(static_cast<float>(elapsed));
}

}  // namespace qlFW::SDK
