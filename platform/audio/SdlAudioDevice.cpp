// The desktop's sound card: SDL's audio device, beside SDL's window.
#include <SDL.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SdlAudioOpening.h"

namespace platform {

bool AudioDeviceExpected() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// The device the window opened ahead when there is one, else one opened now.
std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& why, std::shared_ptr<MixSink> sink) {
  if (std::optional<std::unique_ptr<SdlAudioBackend>> ahead = SdlAudioOpening::Take(why, sink)) return std::move(*ahead);
  return SdlAudioBackend::Open(why, std::move(sink));
}

// Once the card opened ahead has opened: a run without one converts nothing.
void PrepareForDevice(const std::shared_ptr<AudioClip>& clip) {
  if (clip && AudioDeviceExpected()) SdlAudioOpening::ConvertOnceOpened(clip);
}

}  // namespace platform
