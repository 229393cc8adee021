// Press state and tint of a selectable.
#include "platform/ui/Selectable.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Pointer and lifecycle callbacks change only the flags pressed_ and inside_, then call ApplyTint,
// which works out the colour afresh from the whole state. Because no callback sets a colour
// itself, the order of down, enter and exit events does not matter to the tint.
void Selectable::OnCreate() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = inside_ = false;
  ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = inside_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  inside_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic_.Get();
  if (!g) return;
  // Not being interactable outranks a press, so a held control that is switched off shows the
  // disabled colour at once.
  if (!interactable_)
    g->SetTint(disabledColor_);
  else if (IsPressed())
    g->SetTint(pressedColor_);
  else
    g->SetTint(normalColor_);
}

void Selectable::ReadFields(const FieldReader& f) {
  f.Read("interactable", interactable_);
  Graphic* target = nullptr;
  // The old target stays unless Read returns true.
  if (f.Read("targetGraphic", target)) targetGraphic_ = target;
  f.Read("normalColor", normalColor_);
  f.Read("pressedColor", pressedColor_);
  f.Read("disabledColor", disabledColor_);
}

}  // namespace platform
