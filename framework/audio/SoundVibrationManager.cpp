// Settings, vibration and playback of the sound and vibration manager.
#include "framework/audio/SoundVibrationManager.h"

#include "framework/res/ResManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

namespace qlFW {
namespace {

// A key never saved reads as 0, so everything starts unmuted.
bool ReadMuted(const std::string& key) { return platform::Prefs::GetInt(key, 0) > 0; }
void SaveMuted(const std::string& key, bool muted) { platform::Prefs::SetInt(key, muted ? 1 : 0); }

}  // namespace

// ---- settings ------------------------------------------------------------------------------

void SoundVibrationManager::Init() {
  Init(ReadMuted(Music_Mute_Settings_Key), ReadMuted(Sound_Mute_Settings_Key), ReadMuted(Vibration_Mute_Settings_Key));
}

// The sources must exist before MuteSound and MuteMusic run, since those set the flag on the
// source only if there is one. Clearing dictAudio makes later requests load their clips again. All
// three settings are written back, even when they were just read.
void SoundVibrationManager::Init(bool muteMusic, bool muteSound, bool muteVibration) {
  vibrationsManager = std::make_unique<VibrationsManager>();
  dictAudio.clear();
  CreateSources();
  vibrationMute = muteVibration;
  SaveMuted(Vibration_Mute_Settings_Key, muteVibration);
  MuteSound(muteSound);
  MuteMusic(muteMusic);
}

// A second Init keeps the sources it made the first time.
void SoundVibrationManager::CreateSources() {
  if (!audioMusic) {
    audioMusic = AddComponent<platform::AudioSource>();
    audioMusic->loop = true;
  }
  if (!audioSound) audioSound = AddComponent<platform::AudioSource>();
}

// Muting also stops what is playing; unmuting only lifts the flag and starts nothing.
void SoundVibrationManager::MuteSound(bool isMute) {
  soundMute = isMute;
  if (auto* source = audioSound.Get()) {
    source->SetMute(isMute);
    if (isMute && source->IsPlaying()) source->Stop();
  }
  SaveMuted(Sound_Mute_Settings_Key, isMute);
}

// Music stopped by muting stays stopped after unmuting until someone asks for it again, for which
// PlayerLastMusic has the name.
void SoundVibrationManager::MuteMusic(bool isMute) {
  musicMute = isMute;
  if (auto* source = audioMusic.Get()) {
    source->SetMute(isMute);
    if (isMute && source->IsPlaying()) source->Stop();
  }
  SaveMuted(Music_Mute_Settings_Key, isMute);
}

void SoundVibrationManager::MuteSoundAndMusic(bool isMute) {
  MuteMusic(isMute);
  MuteSound(isMute);
}

void SoundVibrationManager::MuteVibration(bool isMute) {
  vibrationMute = isMute;
  SaveMuted(Vibration_Mute_Settings_Key, isMute);
}

// Silences the music without stopping it or changing the saved setting. Passing false cannot
// override the player's choice: with musicMute true the source stays muted.
void SoundVibrationManager::TemporaryMusicSwitch(bool isMute) {
  if (auto* source = audioMusic.Get()) source->SetMute(isMute || musicMute);
}

// ---- vibration -----------------------------------------------------------------------------

void SoundVibrationManager::Vibrate(platform::HapticImpact hapticTypes) {
  // vibrationsManager is null until Init has run, so earlier calls do nothing.
  if (vibrationMute || !vibrationsManager) return;
  vibrationsManager->Haptic(hapticTypes);
}

void SoundVibrationManager::VibrateByPlatform() {
  if (vibrationMute) return;
  Instance().Vibrate(platform::HapticImpact::Heavy);
}

void SoundVibrationManager::VibrateContinuous() {
  if (vibrationMute || !vibrationsManager) return;
  vibrationsManager->ContinuousHaptic(0.1f, 0.1f, 0.4f, platform::HapticImpact::Medium, *this);
}

// ---- playback ------------------------------------------------------------------------------

void SoundVibrationManager::PlayerMusic(const std::string& name, float volume) {
  // Remembered before the mute check, so a track asked for while muted can still be started later
  // by PlayerLastMusic.
  lastMusic = name;
  if (musicMute || !audioMusic) return;
  audioMusic->SetVolume(volume);
  Play(audioMusic, name, false);
}

// The volume is not remembered: a track first played at 0.4 comes back at 1.
void SoundVibrationManager::PlayerLastMusic() {
  if (!lastMusic.empty()) PlayerMusic(lastMusic, 1);
}

void SoundVibrationManager::StopMusic() {
  if (auto* source = audioMusic.Get(); source && source->IsPlaying()) source->Stop();
}

// An idle source takes the sound as its own clip; a busy one plays it as a one-shot over the
// current sound instead of cutting that off. The volume is set on the shared source in both cases.
void SoundVibrationManager::PlaySound(const std::string& name, float volume) {
  if (soundMute || !audioSound) return;
  audioSound->SetVolume(volume);
  Play(audioSound, name, audioSound->IsPlaying());
}

void SoundVibrationManager::PlaySound(const std::vector<std::string>& names) {
  if (names.empty()) return;
  PlaySound(names[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(names.size())))], 1);
}

// Unlike PlaySound, drops the request when the source is busy, so quick repeats do not pile up.
void SoundVibrationManager::TryPlaySound(const std::string& name, float volume) {
  if (soundMute || !audioSound || audioSound->IsPlaying()) return;
  audioSound->SetVolume(volume);
  Play(audioSound, name, false);
}

// An empty name stops whatever is playing. Otherwise the name is compared with the source's own
// clip, which PlayClip does not set for a one-shot, so a sound layered over another is not found
// by its name.
void SoundVibrationManager::StopSound(const std::string& name) {
  platform::AudioSource* source = audioSound.Get();
  if (!source || !source->IsPlaying()) return;
  if (name.empty() || (source->clip && source->clip->Name() == name)) source->Stop();
}

void SoundVibrationManager::Play(const platform::Ref<platform::AudioSource>& source, const std::string& name,
                                 bool isOnShot, Placement placement) {
  platform::AudioSource* target = source.Get();
  if (!target) return;
  // Asking again for the clip the source already holds does not restart it while it plays, so
  // repeated requests for the same music leave it running. If it had stopped, it starts again
  // without a lookup.
  if (!isOnShot && target->clip && target->clip->Name() == name) {
    if (!target->IsPlaying()) target->Play();
    return;
  }
  // When the clip cannot be loaded, the source keeps its present clip and goes on playing it.
  if (std::shared_ptr<platform::AudioClip> clip = Clip(name)) PlayClip(*target, clip, isOnShot, placement);
}

// Going through Clip also fills dictAudio, so the later play finds the clip there.
void SoundVibrationManager::Preload(std::span<const char* const> names) {
  for (const char* name : names) platform::AudioSystem::Prepare(Clip(name));
}

// Read at once rather than by an asynchronous load that answers on a later frame: what the sounds
// load then depends on nothing but the frames, so a recorded run replays the same. (A long clip
// still decodes on a worker, which only its first play waits for.)
std::shared_ptr<platform::AudioClip> SoundVibrationManager::Clip(const std::string& name) {
  std::string path = ClipPath(name);
  if (auto cached = dictAudio.find(path); cached != dictAudio.end()) return cached->second;
  std::shared_ptr<platform::AudioClip> clip =
      Res::ResManager::Instance().LoadAsset<platform::AudioClip>(path, Res::EResType::Audio);
  // A failed load is not cached, so the next request for that name tries again.
  if (clip) dictAudio[path] = clip;
  return clip;
}

void SoundVibrationManager::PlayClip(platform::AudioSource& source, const std::shared_ptr<platform::AudioClip>& clip,
                                     bool isOnShot, Placement placement) {
  // Placement counts only for one-shots; a clip played as the source's own ignores it.
  if (isOnShot) {
    source.PlayOneShot(clip, placement.volumeScale, placement.pan);
    return;
  }
  source.clip = clip;
  source.Play();
}

}  // namespace qlFW
