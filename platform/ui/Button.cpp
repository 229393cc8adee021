// Button clicks.
#include "platform/ui/Button.h"

namespace platform {

// Pointer clicks and submits run the same listeners, and only while the button is interactable.
void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick_.Invoke();
}

void Button::OnSubmit() {
  if (IsInteractable()) onClick_.Invoke();
}

}  // namespace platform
