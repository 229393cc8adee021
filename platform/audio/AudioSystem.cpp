// Backend choice for the audio service.
#include "platform/audio/AudioSystem.h"

#include <atomic>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Every engine of the process would say the same; once is enough.
void SayOnce(LogLevel level, const std::string& text) {
  // The flag is shared by both messages of Backend, so whichever comes first silences the other;
  // the exchange lets one caller through even when several threads arrive together.
  static std::atomic<bool> said{false};
  if (!said.exchange(true)) Log::Write(level, text);
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) {
  // After the end-of-frame routines, which may start sounds of their own.
  engine.AddStage(FrameStage::EndOfFrame, 500, [this] { MixFrame(); });
}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() { return Engine::Current().Service<AudioSystem>(); }

// Looks without creating: no engine, no audio service or no chosen backend each give nullptr, so
// asking about a sound never opens a device.
AudioBackend* AudioSystem::Existing() {
  Engine* engine = Engine::TryCurrent();
  AudioSystem* system = engine ? engine->FindService<AudioSystem>() : nullptr;
  return system ? system->backend_.get() : nullptr;
}

// Falls from the sound card to mixing in the frames' time, which needs a sink, and then to silent
// voices. The first choice is kept, so later calls return the same backend.
AudioBackend& AudioSystem::Backend() {
  if (backend_) return *backend_;
  if (!AudioDeviceExpected()) {
    if (!sink_) SayOnce(LogLevel::Message, "audio: headless run, sounds are timed but silent");
  } else {
    std::string why;
    // The sink is copied, not moved, because the fallback below needs it when no device opens.
    backend_ = OpenAudioDevice(why, sink_);
    hasDevice_ = backend_ != nullptr;
    if (!backend_) SayOnce(LogLevel::Warning, "audio: no audio device opens (" + why + "), sounds stay silent");
  }
  if (!backend_ && sink_) {
    // Mixing starts at the present clock reading, so a backend chosen 3 s into a run does not owe
    // 3 s of silence first.
    auto gameTime = std::make_unique<GameTimeAudioBackend>(sink_, Time::Current().realtimeSinceStartup);
    // Kept with its own type for MixFrame; backend_ owns the object.
    gameTime_ = gameTime.get();
    backend_ = std::move(gameTime);
  }
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  return *backend_;
}

void AudioSystem::Prepare(const std::shared_ptr<AudioClip>& clip) { PrepareForDevice(clip); }

void AudioSystem::SetOutput(std::shared_ptr<MixSink> sink) {
  if (backend_) {
    Log::Error("audio: the output is set before anything plays; this run's sounds already have one");
    return;
  }
  sink_ = std::move(sink);
  Backend();
}

void AudioSystem::MixFrame() {
  // Null with a sound card or the silent backend, neither of which is mixed by the frame.
  if (gameTime_) gameTime_->MixUntil(Time::Current().realtimeSinceStartup);
}

}  // namespace platform
