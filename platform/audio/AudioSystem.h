// The engine's audio service: picks the backend on first use. Beside a running window it opens
// an SDL audio device; headless, or when no device opens, it uses the silent backend (said once
// in the log, never an error), which still times every voice.
#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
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

 private:
  std::unique_ptr<AudioBackend> backend_;
  bool hasDevice_ = false;
};

}  // namespace platform
