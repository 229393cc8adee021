// The UI tween shortcuts: a getter and a setter of one value, linked to the component.
#include "platform/ui/TweenShortcuts.h"

#include <string>

namespace platform {
namespace {

// The link kills the tween before the component can go, so the captured pointer stays good.
template <class T, class C, class Get, class Set>
Tween Linked(C& component, Get get, Set set, T end, float duration) {
  // Makes the tweens of all the shortcuts below. T is deduced from end, so the type of the target
  // value decides what is interpolated and what the setter gets.
  C* c = &component;
  // SetTarget ties the tween to the component whose pointer both lambdas hold; without it the
  // tween could outlive the component and call them with a dangling pointer.
  return Tween::To<T>([c, get] { return get(*c); }, [c, set](T v) { set(*c, v); }, end, duration).SetTarget(component);
}

}  // namespace

Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Linked(
      rect, [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

Tween TweenAnchorPos3D(RectTransform& rect, Vector3 end, float duration) {
  return Linked(
      rect, [](RectTransform& r) { return r.AnchoredPosition3D(); },
      [](RectTransform& r, Vector3 v) { r.SetAnchoredPosition3D(v); }, end, duration);
}

Tween TweenAnchorPosX(RectTransform& rect, float end, float duration) {
  return Linked(
      rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
      [](RectTransform& r, float x) {
        // Takes y afresh at each step, not once at the start, so an x tween and a y tween can run
        // together on one rectangle, and a y set by other code in between is kept.
        r.SetAnchoredPosition({x, r.AnchoredPosition().y});
      },
      end, duration);
}

Tween TweenAnchorPosY(RectTransform& rect, float end, float duration) {
  return Linked(
      rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
      [](RectTransform& r, float y) {
        // The mirror of the x case: x is read anew and written back unchanged.
        r.SetAnchoredPosition({r.AnchoredPosition().x, y});
      },
      end, duration);
}

Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Linked(
      rect, [](RectTransform& r) { return r.SizeDelta(); }, [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end,
      duration);
}

Tween TweenColor(Graphic& graphic, Color end, float duration) {
  return Linked(
      graphic, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color c) { g.SetColor(c); }, end, duration);
}

Tween TweenFade(Graphic& graphic, float endAlpha, float duration) {
  return Linked(
      graphic, [](Graphic& g) { return g.Alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); }, endAlpha, duration);
}

Tween TweenValue(Slider& slider, float end, float duration) {
  return Linked(
      slider, [](Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); }, end, duration);
}

// T is int here, so the setter gets whole numbers and prints them without a decimal point. The
// getter ignores its text, whose content is not parsed.
Tween TweenCount(Text& text, int from, int to, float duration) {
  // The count starts from the number given, whatever the text showed before.
  return Linked(
      text, [from](Text&) { return from; }, [](Text& t, int v) { t.SetText(std::to_string(v)); }, to, duration);
}

}  // namespace platform
