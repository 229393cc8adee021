// The desktop's sound card: SDL's audio device, beside SDL's window.
#include <SDL.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SdlAudioBackend.h"

namespace platform {

bool AudioDeviceExpected() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& why, std::shared_ptr<MixSink> sink) {
  return SdlAudioBackend::Open(why, std::move(sink));
}

}  // namespace platform
