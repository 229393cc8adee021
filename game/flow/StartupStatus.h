// Whether the start-up of the running engine failed, and why: the data the game needs (the four
// tables, the level scene) could not all be read. The start-up records it; the runner asks for it
// to end a run without a window with status 2 and the message on standard error.
#pragma once
#include <string>

#include "platform/core/Engine.h"

class StartupStatus : public platform::EngineService {
 public:
  explicit StartupStatus(platform::Engine&) {}

  // Of the running engine; empty while the start-up has not failed (or no engine runs).
  static std::string Failure();
  static void Fail(const std::string& message);

 private:
  std::string failure;
};
