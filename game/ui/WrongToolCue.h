// What a tool that does not fit the door answers when it is tapped: its button shakes and flashes
// red, and the line "Wrong tool!" shows over the choice for a moment (its sound comes with the
// choice itself).
#pragma once
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace WrongToolCue {

// The key of the line "Wrong tool!" in the text table.
inline constexpr const char* kTextKey = "level.wrong_tool";
inline constexpr float kLineSeconds = 1.2f;

// Shakes the button sideways about `restX` and flashes its frame `slot` red.
void ShakeAndFlash(platform::RectTransform& button, float restX, platform::Image& slot);
// Shows the line on `label` and clears it kLineSeconds later (a newer cue keeps it up).
platform::Routine ShowLine(platform::Text& label);

}  // namespace WrongToolCue
