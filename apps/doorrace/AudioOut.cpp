// Opening the WAV file of --audio-out and handing it to the engine's audio.
#include "apps/doorrace/AudioOut.h"

#include <cstdio>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFileSink.h"

namespace doorrace {

std::optional<int> StartAudioOut(const RunnerOptions& o, platform::Engine& engine) {
  if (o.audioOut.empty()) return std::nullopt;
  std::string why;
  std::shared_ptr<platform::WavFileSink> sink = platform::WavFileSink::Create(o.audioOut, why);
  if (!sink) {
    std::fprintf(stderr, "--audio-out: cannot write '%s': %s\n", o.audioOut.c_str(), why.c_str());
    return kExitBadInput;
  }
  engine.Service<platform::AudioSystem>().SetOutput(std::move(sink));
  return std::nullopt;
}

}  // namespace doorrace
