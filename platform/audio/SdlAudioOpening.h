// The sound card opened ahead: the window starts opening SDL's audio device on a worker while it
// comes up, so that the first sound does not wait on the main thread for a sound server's answer,
// or for the audio subsystem to wind down again where no card opens. The next OpenAudioDevice of
// the process takes the device opened here; one that nobody took is closed with the opening. Clips
// handed over meanwhile are converted to the mix format on workers once the device has opened.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // Converts the clip to the mix format on a worker once the latest opening has opened a device
  // (at once when it has); nothing when it did not, or there is none. Never waits.
  static void ConvertOnceOpened(std::shared_ptr<AudioClip> clip);

 private:
  struct Result {
    std::unique_ptr<SdlAudioBackend> backend;
    std::string why;
    // Under the openings' lock:
    bool done = false, opened = false;
    std::vector<std::shared_ptr<AudioClip>> waiting;  // to convert once opened
  };
  std::shared_ptr<Result> result_;
  TaskHandle task_;
};

}  // namespace platform
