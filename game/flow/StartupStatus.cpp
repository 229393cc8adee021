// The failure is kept per engine, so a test's next world starts clean.
#include "game/flow/StartupStatus.h"

#include "platform/core/Log.h"

std::string StartupStatus::Failure() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  if (!engine) return {};
  const StartupStatus* status = engine->FindService<StartupStatus>();
  return status ? status->failure : std::string();
}

void StartupStatus::Fail(const std::string& message) {
  platform::Log::Error(message);
  platform::Engine::Current().Service<StartupStatus>().failure = message;
}
