// The shared test world.
#include "tests/support/World.h"

#include <cmath>

#include "platform/device/Device.h"

namespace testsupport {

World::World(uint64_t seed) {
  platform::Log::SetConsole(false);
  platform::Random::Seed(seed);
  platform::Device::Reset();
  app_ = std::make_unique<platform::HeadlessApp>();
}

World::~World() {
  app_.reset();
  platform::Log::SetConsole(true);
}

void World::StepSeconds(float seconds) {
  int frames = static_cast<int>(std::ceil(seconds / platform::HeadlessApp::kStep - 1e-4));
  app_->Step(frames);
}

}  // namespace testsupport
