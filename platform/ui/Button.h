// A control that calls its click listeners when the pointer goes down and up again over it, or
// when the keys press it.
#pragma once
#include "platform/delegate/MulticastAction.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  // Listeners are added, never replaced, and run in the order added.
  MulticastAction<>& OnClick() { return onClick_; }

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;

 private:
  MulticastAction<> onClick_;
};

}  // namespace platform
