// SDL_mixer voices.
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Plays clips through SDL_mixer, one mixer channel for each voice. Start gets the clip's converted
// chunk from ChunkFor, plays it on a free channel and stores a new voice id and the clip in the
// slots with that channel's index. Stop, IsPlaying and SetVolume find the channel again through
// ChannelOf. Once a channel is given to a later voice its former id is no longer found, so calls
// with a stale id leave the new sound alone.
constexpr int kFrequency = 48000;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kStartChannels = 16;

// Adding a half rounds to the nearest step: 0.7 of 128 is 89.6 and becomes 90. The clamp also
// keeps negatives out, which Mix_Volume takes as a question and not as a setting.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& why) {
  // Remembers whether audio was started here, so that a failed open and the destructor shut down
  // no subsystem that was already running.
  bool ownsSubsystem = false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
      return nullptr;
    }
    ownsSubsystem = true;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
    why = Mix_GetError();
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may settle on another format than the one asked for; ChunkFor converts to what is
  // reported here.
  Mix_QuerySpec(&frequency, &format, &channels);
  // Has to match the size the constructor gives the slot vectors, which are indexed by channel.
  Mix_AllocateChannels(kStartChannels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(ownsSubsystem, frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(bool ownsSubsystem, int frequency, uint16_t format, int channels)
    : ownsSubsystem_(ownsSubsystem), frequency_(frequency), format_(format), channels_(channels),
      channelVoice_(kStartChannels, 0), channelClip_(kStartChannels) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Halts all channels first, so the mixer reads no chunk when the clips are let go on the next
  // line.
  Mix_HaltChannel(-1);
  channelClip_.clear();
  Mix_CloseAudio();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Converted on first play and kept with the clip; a chunk freed after the device closed is only memory.
Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
  if (clip.DeviceData()) return static_cast<Mix_Chunk*>(clip.DeviceData().get());
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.Frequency(), format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    Log::Error("audio: clip '" + clip.Name() + "' cannot be converted for the device: " + SDL_GetError());
    return nullptr;
  }
  auto length = static_cast<int>(clip.Samples().size() * sizeof(int16_t));
  auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult)));
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!buffer || !chunk) {
    // SDL_free accepts null, so whichever allocation succeeded is released.
    SDL_free(buffer);
    SDL_free(chunk);
    return nullptr;
  }
  std::memcpy(buffer, clip.Samples().data(), static_cast<size_t>(length));
  cvt.buf = buffer;
  cvt.len = length;
  if (cvt.needed) SDL_ConvertAudio(&cvt);
  chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
  chunk->abuf = buffer;
  chunk->alen = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : length);
  // Left at full because voices of the same clip share the chunk; their loudness is set on the
  // channel.
  chunk->volume = MIX_MAX_VOLUME;
  clip.SetDeviceData(std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); }));
  return chunk;
}

VoiceId MixerAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  Mix_Chunk* chunk = ChunkFor(*clip);
  if (!chunk) return 0;
  // The first -1 asks for any free channel; as the loop count, -1 repeats without end and 0 plays
  // once.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {  // all busy: double the channels and try once more
    int count = Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2);
    // Follows the count the mixer reports, such as 32 after 16; new slots hold 0, meaning no
    // voice.
    channelVoice_.resize(static_cast<size_t>(count), 0);
    channelClip_.resize(static_cast<size_t>(count));
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
  }
  Mix_Volume(channel, MixerVolume(volume));
  VoiceId id = next_++;
  channelVoice_[static_cast<size_t>(channel)] = id;
  // Holding the clip keeps its chunk alive while the channel plays, even if the caller drops the
  // clip. The reference stays until the channel is reused or the backend goes.
  channelClip_[static_cast<size_t>(channel)] = clip;
  return id;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
  // Unused slots hold 0, so searching for 0 would find a channel that has no voice.
  if (voice == 0) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioBackend::Stop(VoiceId voice) {
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) {
  int channel = ChannelOf(voice);
  // A slot keeps its id after the sound ends, so finding the channel is not enough and the mixer
  // is asked too.
  return channel >= 0 && Mix_Playing(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace platform
