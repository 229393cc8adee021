// The world the panel suites start from: the headless world with every component that templates
// name registered, the UI root with its manager, and the framework's managers the panels use.
#pragma once
#include <string>

#include "framework/FrameworkComponents.h"
#include "framework/ui/UIManager.h"
#include "game/GameComponents.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "tests/support/World.h"

namespace screentest {

inline void RegisterComponents() {
  qlFW::RegisterFrameworkComponents();
  RegisterGameComponents();
}

}  // namespace screentest
