// Relays the raw pointer events of one object to plain actions that get the object: click, down,
// enter, exit, up, select, update-selected. The trigger's own entries are not called for these.
#pragma once
#include "platform/delegate/Delegate.h"
#include "platform/ui/EventTrigger.h"

namespace qlFW {

class EventTriggerListener : public platform::EventTrigger {
 public:
  using ObjectAction = platform::Action<platform::SceneObject*>;

  ObjectAction onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

  // The listener on the object, added first when it has none.
  static EventTriggerListener& Get(platform::SceneObject& go);

  void OnPointerClick(platform::PointerEventData&) override { Relay(onClick); }
  void OnPointerDown(platform::PointerEventData&) override { Relay(onDown); }
  void OnPointerEnter(platform::PointerEventData&) override { Relay(onEnter); }
  void OnPointerExit(platform::PointerEventData&) override { Relay(onExit); }
  void OnPointerUp(platform::PointerEventData&) override { Relay(onUp); }
  void OnSelect(platform::PointerEventData&) override { Relay(onSelect); }
  void OnUpdateSelected(platform::PointerEventData&) override { Relay(onUpdateSelect); }

 private:
  void Relay(const ObjectAction& action) {
    if (action) action(&GetSceneObject());
  }
};

}  // namespace qlFW
