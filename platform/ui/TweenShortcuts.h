// Tween shortcuts for what panels animate: a rectangle's anchored position (whole, 3D, or one
// axis) and size, a graphic's colour and alpha, a slider's value, and a whole number counted up
// or down in a text. Each is linked to its component, so it dies quietly with its object.
#pragma once
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween TweenAnchorPos3D(RectTransform& rect, Vector3 end, float duration);
Tween TweenAnchorPosX(RectTransform& rect, float end, float duration);
Tween TweenAnchorPosY(RectTransform& rect, float end, float duration);
Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration);
Tween TweenColor(Graphic& graphic, Color end, float duration);
Tween TweenFade(Graphic& graphic, float endAlpha, float duration);
Tween TweenValue(Slider& slider, float end, float duration);
// The text shows each whole number on the way from `from` to `to`, in decimal.
Tween TweenCount(Text& text, int from, int to, float duration);

}  // namespace platform
