// An on/off switch: a click flips it, its check graphic shows while it is on, and its listeners
// hear every change of the value.
#pragma once
#include "platform/delegate/MulticastAction.h"
#include "platform/ui/Selectable.h"

namespace platform {

class FieldReader;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  void ReadFields(const FieldReader& fields);
  bool IsOn() const { return isOn_; }
  // Tells the listeners when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  MulticastAction<bool>& OnValueChanged() { return onValueChanged_; }
  Graphic* CheckGraphic() const { return graphic_.Get(); }
  void SetCheckGraphic(Graphic* g) {
    graphic_ = g;
    ShowCheck();
  }

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;

 protected:
  void OnCreate() override;

 private:
  void ShowCheck();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  MulticastAction<bool> onValueChanged_;
};

}  // namespace platform
