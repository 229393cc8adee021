// The loop of the two sliding hands: the hand's anchored x (or y) to the end in the first time,
// back to the start in the second, the whole loop eased in-out-sine, for ever.
#pragma once
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

enum class SlideAxis { X, Y };

platform::Sequence MakeSlideGuideLoop(platform::RectTransform& hand, SlideAxis axis, float start, float end,
                                      float outSeconds, float backSeconds);
// Puts the hand at `value` along the axis, keeping the other coordinates.
void PlaceOnAxis(platform::RectTransform& hand, SlideAxis axis, float value);
