// Touch areas' event triggers.
#include "game/ui/TouchTrigger.h"

#include "platform/core/SceneObject.h"

using namespace platform;

// Reuses the object's event trigger if it has one, so further listeners on the same object share
// it.
void AddTouchListener(SceneObject& touch, EventTriggerType type, Action<PointerEventData&> action) {
  EventTrigger* trigger = touch.GetComponent<EventTrigger>();
  if (!trigger) trigger = touch.AddComponent<EventTrigger>();
  trigger->AddListener(type, std::move(action));
}
