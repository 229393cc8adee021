// Toggle value and check mark.
#include "platform/ui/Toggle.h"

#include "platform/assets/FieldReader.h"

namespace platform {

// Keeps the check graphic enabled exactly as the stored value says, by ending creation and each
// setter in ShowCheck; clicks and submits flip the value through SetIsOn, which tells listeners
// only of real changes.
void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowCheck();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowCheck() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::ReadFields(const FieldReader& f) {
  Selectable::ReadFields(f);
  // Only stores the value; the graphic follows at the next ShowCheck.
  f.Read("isOn", isOn_);
  Graphic* check = nullptr;
  if (f.Read("graphic", check)) graphic_ = check;
}

}  // namespace platform
