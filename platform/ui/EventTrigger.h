// A component that hears every pointer event on its object and calls the entries registered for
// the event's kind. It takes every kind, so objects above it do not hear them (a drag on a trigger
// does not reach a list behind it). Subclasses may override the handlers.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/delegate/MulticastAction.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Select,
  Deselect,
  UpdateSelected
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IUpdateSelectedHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    MulticastAction<PointerEventData&> callback;
  };

  std::vector<Entry>& Triggers() { return triggers_; }
  // Adds the action to the entry of that kind, making the entry when there is none.
  void AddListener(EventTriggerType type, Action<PointerEventData&> action);

  void OnPointerEnter(PointerEventData& e) override { Execute(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Execute(EventTriggerType::InitializePotentialDrag, e);
  }
  void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
  void OnSelect(PointerEventData& e) override { Execute(EventTriggerType::Select, e); }
  void OnDeselect(PointerEventData& e) override { Execute(EventTriggerType::Deselect, e); }
  void OnUpdateSelected(PointerEventData& e) override { Execute(EventTriggerType::UpdateSelected, e); }

 protected:
  bool TakesFrameHooks() const override { return false; }

 private:
  void Execute(EventTriggerType type, PointerEventData& e);

  std::vector<Entry> triggers_;
};

}  // namespace platform
