// The engine's audio service: picks the backend on first use. Beside a running window it opens
// the sound card (AudioDevice.h: SDL's audio device; Web Audio in the web build); headless, or
// when no device opens, it uses the silent backend (said once in the log, never an error), which
// still times every voice. With an output sink (the runner's --audio-out, a test's capture) the
// device's mix is copied to it; without a device the mix is made in the frames' time instead (at
// the end of each frame), so a headless run is heard too.
#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/GameTimeAudioBackend.h"
#include "platform/audio/MixSink.h"
#include "platform/core/Engine.h"

namespace platform {

class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  static AudioSystem& Current();
  // The backend of the running engine's audio if it was ever used, else nullptr (nothing plays).
  static AudioBackend* Existing();

  AudioBackend& Backend();
  bool HasDevice() const { return hasDevice_; }
  // Readies a clip for its first play on the sound card, on a worker (nothing without a card).
  static void Prepare(const std::shared_ptr<AudioClip>& clip);

  // Sends the mix to `sink` from now on; the backend is chosen at once, so the output starts with
  // the run. Only before anything has played: a backend already chosen keeps its output.
  void SetOutput(std::shared_ptr<MixSink> sink);

 private:
  void MixFrame();

  std::unique_ptr<AudioBackend> backend_;
  GameTimeAudioBackend* gameTime_ = nullptr;  // the backend, when it mixes in the frames' time
  std::shared_ptr<MixSink> sink_;
  bool hasDevice_ = false;
};

}  // namespace platform
