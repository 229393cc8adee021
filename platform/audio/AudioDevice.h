// The sound card of a run: whether the run has one to ask for (a window's run does, a headless
// one does not) and opening it. SDL's audio device on the desktop, Web Audio in the web build.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixSink.h"

namespace platform {

bool AudioDeviceExpected();
// Empty when no device opens; `why` then says what failed.
std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& why, std::shared_ptr<MixSink> sink);

}  // namespace platform
