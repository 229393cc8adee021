// The framework's per-frame pump: installs the main-thread synchronisation context and runs the
// work other threads posted to it, once a frame.
#pragma once
#include "framework/core/BehaviourSingleton.h"

namespace qlFW {

class qlFWBase : public BehaviourSingleton<qlFWBase> {
 public:
  // Makes the main-thread context the current one of the calling (main) thread.
  void Init();

 protected:
  void OnFrame() override;
};

}  // namespace qlFW
