// Fixed-step frame loop for tests, bots and the autoplay runner.
#include "platform/app/HeadlessApp.h"

#include "platform/app/Rooms.h"

namespace platform {

// Builds an engine with its rooms installed and drives it by the same step each frame, never
// consulting the clock or sleeping.
HeadlessApp::HeadlessApp() : engine_(std::make_unique<Engine>()) { InstallRooms(*engine_); }
HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(kStep);
}

bool HeadlessApp::RunUntil(const std::function<bool()>& done, long maxFrames) {
  for (long i = 0; i < maxFrames; ++i) {
    // Asked before each step, so a condition already true costs no frame; the check after the loop
    // covers the last one.
    if (done()) return true;
    if (engine_->QuitRequested()) return false;
    engine_->Step(kStep);
  }
  return done();
}

long HeadlessApp::Run(long maxFrames) {
  long frames = 0;
  while (!engine_->QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    engine_->Step(kStep);
    ++frames;
  }
  return frames;
}

}  // namespace platform
