// Audio source playback over the engine's audio backend.
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"

namespace platform {

// Holds one voice for the source's own clip and a list of voices for one-shots, and addresses the
// backend by those ids. Starting a sound goes through Current().Backend(), which chooses a backend
// if there is none yet; stopping, queries and volume changes ask Existing() and do without one. A
// new volume or mute is stored first, then pushed by ApplyVolume to every voice still held.
void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioBackend* backend = AudioSystem::Existing();
  if (!backend) return;
  if (clipVoice_) backend->SetVolume(clipVoice_, Loudness(1));
  // The scale kept from the start is applied again: a one-shot begun at scale 0.5 goes to 0.4 when
  // the source's volume becomes 0.8.
  for (const OneShot& shot : oneShots_) backend->SetVolume(shot.voice, Loudness(shot.volumeScale));
}

void AudioSource::Play() {
  if (!clip) return;
  AudioBackend& backend = AudioSystem::Current().Backend();
  // The id is overwritten next, so a voice left running here could no longer be stopped by this
  // source.
  if (clipVoice_) backend.Stop(clipVoice_);
  clipVoice_ = backend.Start(clip, loop, Loudness(1), 0);
  clipStartedAt_ = Time::Current().realtimeSinceStartup;
}

void AudioSource::Stop() {
  AudioBackend* backend = AudioSystem::Existing();
  if (backend) {
    if (clipVoice_) backend->Stop(clipVoice_);
    for (const OneShot& shot : oneShots_) backend->Stop(shot.voice);
  }
  clipVoice_ = 0;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale, float pan) {
  if (!oneShot) return;
  AudioBackend& backend = AudioSystem::Current().Backend();
  // Ended one-shots leave the list here, at the next one, so it does not grow with every sound
  // played.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
  if (VoiceId voice = backend.Start(oneShot, false, Loudness(volumeScale), pan))
    oneShots_.push_back({voice, volumeScale});
}

bool AudioSource::IsPlaying() const {
  AudioBackend* backend = AudioSystem::Existing();
  if (!backend) return false;
  if (clipVoice_ && backend->IsPlaying(clipVoice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return backend->IsPlaying(s.voice); });
}

float AudioSource::PlaybackTime() const {
  AudioBackend* backend = AudioSystem::Existing();
  if (!clip || !clipVoice_ || !backend || !backend->IsPlaying(clipVoice_)) return 0;
  auto elapsed = static_cast<float>(Time::Current().realtimeSinceStartup - clipStartedAt_);
  // Five seconds after Play, a looping 2 s clip reads 1 and one that does not loop reads at most
  // 2. The length check keeps a zero divisor, and so a NaN, out of fmod.
  return loop && clip->Length() > 0 ? std::fmod(elapsed, clip->Length()) : std::min(elapsed, clip->Length());
}

void AudioSource::ReadFields(const FieldReader& fields) {
  fields.Read("clip", clip);
  fields.Read("loop", loop);
  fields.Read("playOnAwake", playOnAwake);
  float volume = volume_;
  // Through the setter, so the value is clamped and reaches voices already playing.
  if (fields.Read("volume", volume)) SetVolume(volume);
  bool mute = mute_;
  if (fields.Read("mute", mute)) SetMute(mute);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
