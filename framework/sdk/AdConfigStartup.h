// The start-up fetch of the remote ad configuration. The ad settings derived from what an
// earlier run cached go to the ad manager at once; then, when the settings name a configuration
// server, the ad config, the ad params and the analytics config are asked for in the background,
// one after another, and the fresh answers are cached, derived and handed over in their place. A
// server that does not answer costs no frame and leaves the cached settings. Without a server
// nothing is sent.
#pragma once
#include "platform/routine/RoutineHandle.h"

namespace qlFW::SDK {

class AdConfigStartup {
 public:
  static constexpr const char* kHeader = "Content-Type";
  static constexpr const char* kHeaderValue = "application/json";

  // Main thread, once the framework runs; an empty handle when there is no server to ask.
  static platform::RoutineHandle Start();
};

}  // namespace qlFW::SDK
