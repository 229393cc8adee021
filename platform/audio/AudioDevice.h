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
// Makes the clip's samples in the mix format on a worker where the run plays on a sound card, so
// that its first play need not convert them on the main thread; nothing where no card opens.
void PrepareForDevice(const std::shared_ptr<AudioClip>& clip);

}  // namespace platform
