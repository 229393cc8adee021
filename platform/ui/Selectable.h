// The base of the controls a player presses (buttons, toggles, sliders): whether it reacts
// (interactable, and the component enabled), and the tint its target graphic takes while it is
// pressed or switched off.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

// Keeps the press state and colours of a control and pushes the resulting tint to one target
// graphic. Pointer events set two flags, IsPressed joins them, and the private ApplyTint turns
// them and interactable_ into a colour. The setters store their value and reapply the tint, so a
// change shows at once. ReadFields only stores, and its colours reach the graphic at the next
// ApplyTint, such as the one in OnCreate or OnEnable.
class FieldReader;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  void ReadFields(const FieldReader& fields);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) {
    interactable_ = v;
    ApplyTint();
  }
  // Active, enabled and interactable.
  bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }

  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    ApplyTint();
  }
  Color NormalColor() const { return normalColor_; }
  void SetNormalColor(Color c) {
    normalColor_ = c;
    ApplyTint();
  }
  Color PressedColor() const { return pressedColor_; }
  void SetPressedColor(Color c) {
    pressedColor_ = c;
    ApplyTint();
  }
  Color DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(Color c) {
    disabledColor_ = c;
    ApplyTint();
  }
  // A press held while the pointer slides off reads false, and reads true again if the pointer
  // comes back before the release.
  bool IsPressed() const { return pressed_ && inside_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  void ApplyTint();

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Color normalColor_ = Color::White();
  Color pressedColor_ = Color::FromBytes(200, 200, 200);
  Color disabledColor_ = Color::FromBytes(200, 200, 200, 128);
  // Stays set while the pointer is outside; OnPointerUp or OnDisable clears it.
  bool pressed_ = false;
  bool inside_ = false;
};

}  // namespace platform
