// Starts both analytics services once, when the application starts (the runner calls it after
// the engine exists and before the first scene), and the collector when the settings name one.
#pragma once
#include "framework/core/Singleton.h"

namespace qlFW::SDK {

class BriskoSDkHelper : public Singleton<BriskoSDkHelper> {
 public:
  static constexpr const char* kStartMessage = "---> OnGameStart";
  static void OnGameStart();
};

}  // namespace qlFW::SDK
