// The sound card opened on a worker while the window comes up.
#include "platform/audio/SdlAudioOpening.h"

#include <SDL.h>

#include <mutex>

#include "platform/audio/MixSamples.h"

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

// The latest opening, for the clips to convert: it outlives the taking of its device.
SdlAudioOpening*& LatestOpening() {
  static SdlAudioOpening* latest = nullptr;
  return latest;
}

void ConvertOnAWorker(std::shared_ptr<AudioClip> clip) {
  Task::RunOutsideFrames([clip = std::move(clip)] {
    MixSamplesFor(*clip);
    SDL_TLSCleanup();  // the converter's error text, as for the opening
  });
}

}  // namespace

SdlAudioOpening::SdlAudioOpening() : result_(std::make_shared<Result>()) {
  task_ = Task::RunOutsideFrames([result = result_] {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(result->why);
    // SDL keeps state for each thread it did not start itself (its error text) until told to drop it.
    SDL_TLSCleanup();
    std::vector<std::shared_ptr<AudioClip>> waiting;
    {
      std::lock_guard lock(OpeningMutex());
      result->opened = backend != nullptr;
      result->backend = std::move(backend);
      result->done = true;
      waiting.swap(result->waiting);
    }
    if (result->opened)
      for (std::shared_ptr<AudioClip>& clip : waiting) ConvertOnAWorker(std::move(clip));
  });
  std::lock_guard lock(OpeningMutex());
  CurrentOpening() = this;
  LatestOpening() = this;
}

SdlAudioOpening::~SdlAudioOpening() {
  {
    std::lock_guard lock(OpeningMutex());
    if (CurrentOpening() == this) CurrentOpening() = nullptr;
    if (LatestOpening() == this) LatestOpening() = nullptr;
  }
  task_.Wait();
}

std::optional<std::unique_ptr<SdlAudioBackend>> SdlAudioOpening::Take(std::string& why,
                                                                      std::shared_ptr<MixSink> sink) {
  SdlAudioOpening* opening = nullptr;
  {
    std::lock_guard lock(OpeningMutex());
    opening = CurrentOpening();
    if (!opening) return std::nullopt;
    CurrentOpening() = nullptr;  // taken once: another engine opens a device of its own
  }
  opening->task_.Wait();
  std::unique_ptr<SdlAudioBackend> backend = std::move(opening->result_->backend);
  if (backend)
    backend->SetSink(std::move(sink));
  else
    why = opening->result_->why;
  return backend;
}

void SdlAudioOpening::ConvertOnceOpened(std::shared_ptr<AudioClip> clip) {
  std::unique_lock lock(OpeningMutex());
  if (!LatestOpening()) return;
  Result& result = *LatestOpening()->result_;
  if (!result.done) {
    result.waiting.push_back(std::move(clip));
    return;
  }
  const bool opened = result.opened;
  lock.unlock();
  if (opened) ConvertOnAWorker(std::move(clip));
}

}  // namespace platform
