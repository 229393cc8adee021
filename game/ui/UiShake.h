// A short sideways shake of an interface element about where it rests, dying out: the answer of
// a tool that does not fit and of a lock that did not open.
#pragma once
#include "platform/ui/RectTransform.h"

namespace UiShake {

inline constexpr float kSeconds = 0.4f;
inline constexpr float kPixels = 14;

// Three swings either way over kSeconds, ending at `restX`; the tween dies with the element.
void Sideways(platform::RectTransform& rect, float restX);

}  // namespace UiShake
