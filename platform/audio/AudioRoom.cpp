// Registers the sound decoders and the audio source component.
#include "platform/audio/AudioRoom.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ResourceStore.h"
#include "platform/audio/AudioDecoders.h"
#include "platform/audio/AudioSource.h"

namespace platform {

void InstallAudioRoom(Engine& /*engine*/) {
  ResourceStore::RegisterDecoder<AudioClip>(".wav", DecodeWav);
  ResourceStore::RegisterDecoder<AudioClip>(".ogg", DecodeOgg);
  ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace platform
