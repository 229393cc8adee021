// The sounds of the game's phases: the menu loop under the start panel, the start cue and the race loop on play, and
// the end's stings, which duck the music (the menu loop, quietly) until they have rung out.
#pragma once
#include "platform/core/Component.h"

namespace FlowSounds {

constexpr float kDuckedMusicVolume = 0.3f;
constexpr float kStingSeconds = 2.1f;  // the longer of the two stings

void Menu();
void Race();
// `host` runs the wait before the music comes back up.
void Sting(const char* sting, platform::Component& host);

}  // namespace FlowSounds
