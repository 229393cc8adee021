// Backend choice for the audio service.
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <atomic>

#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Every engine of the process would say the same; once is enough.
void SayOnce(LogLevel level, const std::string& text) {
  // exchange returns the earlier value, so just one caller logs even when several threads arrive
  // together.
  static std::atomic<bool> said{false};
  if (!said.exchange(true)) Log::Write(level, text);
}

}  // namespace

AudioSystem::AudioSystem(Engine& /*engine*/) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() { return Engine::Current().Service<AudioSystem>(); }

AudioBackend* AudioSystem::Existing() {
  Engine* engine = Engine::TryCurrent();
  AudioSystem* system = engine ? engine->FindService<AudioSystem>() : nullptr;
  // Null as well while the service exists but Backend() has not yet chosen.
  return system ? system->backend_.get() : nullptr;
}

AudioBackend& AudioSystem::Backend() {
  // The first choice is kept for the life of the service.
  if (backend_) return *backend_;
  // SDL's video subsystem stands for a running window; without it no device is tried.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SayOnce(LogLevel::Message, "audio: headless run, sounds are timed but silent");
  } else {
    std::string why;
    backend_ = SdlAudioBackend::Open(why);
    // Set before the silent backend fills the pointer below, so HasDevice() stays false for it.
    hasDevice_ = backend_ != nullptr;
    if (!backend_) SayOnce(LogLevel::Warning, "audio: no audio device opens (" + why + "), sounds stay silent");
  }
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  return *backend_;
}

}  // namespace platform
