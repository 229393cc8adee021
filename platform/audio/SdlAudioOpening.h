// The sound card opened ahead: the window starts opening SDL's audio device on a worker while it
// comes up, so that the first sound does not wait on the main thread for a sound server's answer,
// or for the audio subsystem to wind down again where no card opens. The next OpenAudioDevice of
// the process takes the device opened here; one that nobody took is closed with the opening.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/MixSink.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/tasks/Task.h"

namespace platform {

class SdlAudioOpening {
 public:
  // Starts opening the device on a worker (a task outside frames: it waits on the outside world).
  SdlAudioOpening();
  // Waits for the opening to end; closes the device if nobody took it.
  ~SdlAudioOpening();
  SdlAudioOpening(const SdlAudioOpening&) = delete;
  SdlAudioOpening& operator=(const SdlAudioOpening&) = delete;

  // Waits for the opening under way and takes its device, which hands its mix to `sink` from now
  // on; empty with `why` set when it did not open. nullopt when no opening is left to take.
  static std::optional<std::unique_ptr<SdlAudioBackend>> Take(std::string& why, std::shared_ptr<MixSink> sink);

 private:
  struct Opened {
    std::unique_ptr<SdlAudioBackend> backend;
    std::string why;
  };
  std::shared_ptr<Opened> opened_;
  TaskHandle task_;
};

}  // namespace platform
