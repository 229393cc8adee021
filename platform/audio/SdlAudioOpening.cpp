// The sound card opened on a worker while the window comes up.
#include "platform/audio/SdlAudioOpening.h"

#include <SDL.h>

#include <mutex>

namespace platform {
namespace {

std::mutex& OpeningMutex() {
  static std::mutex mutex;
  return mutex;
}

SdlAudioOpening*& CurrentOpening() {
  static SdlAudioOpening* current = nullptr;
  return current;
}

}  // namespace

SdlAudioOpening::SdlAudioOpening() : opened_(std::make_shared<Opened>()) {
  task_ = Task::RunOutsideFrames([opened = opened_] {
    opened->backend = SdlAudioBackend::Open(opened->why);
    // SDL keeps state for each thread it did not start itself (its error text) until told to drop it.
    SDL_TLSCleanup();
  });
  std::lock_guard lock(OpeningMutex());
  CurrentOpening() = this;
}

SdlAudioOpening::~SdlAudioOpening() {
  {
    std::lock_guard lock(OpeningMutex());
    if (CurrentOpening() == this) CurrentOpening() = nullptr;
  }
  task_.Wait();
}

std::optional<std::unique_ptr<SdlAudioBackend>> SdlAudioOpening::Take(std::string& why,
                                                                      std::shared_ptr<MixSink> sink) {
  std::lock_guard lock(OpeningMutex());
  SdlAudioOpening* opening = CurrentOpening();
  if (!opening) return std::nullopt;
  CurrentOpening() = nullptr;  // taken once: another engine opens a device of its own
  opening->task_.Wait();
  std::unique_ptr<SdlAudioBackend> backend = std::move(opening->opened_->backend);
  if (backend)
    backend->SetSink(std::move(sink));
  else
    why = opening->opened_->why;
  return backend;
}

}  // namespace platform
