// Decoders of the animation files (JSON): clips (.anim.json) and controllers (.controller.json),
// whose states may hold their clips inline. The format is described in docs/data-format.md. A
// damaged file logs the file and what is wrong and gives nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace platform {

std::shared_ptr<AnimationClip> DecodeAnimationClip(const std::vector<uint8_t>& bytes, const std::string& filePath);
std::shared_ptr<AnimatorController> DecodeAnimatorController(const std::vector<uint8_t>& bytes,
                                                             const std::string& filePath);

}  // namespace platform
