// Button clicks.
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick_.Invoke();
}

}  // namespace platform
