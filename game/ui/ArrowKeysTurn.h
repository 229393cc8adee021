// The left and right arrow keys held down as a turn, the way the lock and the aligning dial take
// them from the keyboard or the pad.
#pragma once
#include <optional>

// The degrees the held arrows turn in this frame at `degreesPerSecond`, clockwise (right) positive;
// none while neither is held. Both held turn nothing but still count as held.
std::optional<float> ArrowKeysTurn(float degreesPerSecond);
