// Registers the animation decoders and the animator component.
#include "platform/anim/AnimRoom.h"

#include "platform/anim/AnimationDecoders.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ResourceStore.h"

namespace platform {

void InstallAnimRoom(Engine& /*engine*/) {
  ResourceStore::RegisterDecoder<AnimationClip>(".anim.json", DecodeAnimationClip);
  ResourceStore::RegisterDecoder<AnimatorController>(".controller.json", DecodeAnimatorController);
  ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace platform
