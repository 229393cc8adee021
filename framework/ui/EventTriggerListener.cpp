// Listener lookup.
#include "framework/ui/EventTriggerListener.h"

#include "platform/core/SceneObject.h"

namespace qlFW {

// Reuses the listener already on the object, so repeated calls share one set of actions.
EventTriggerListener& EventTriggerListener::Get(platform::SceneObject& go) {
  if (auto* existing = go.GetComponent<EventTriggerListener>()) return *existing;
  return *go.AddComponent<EventTriggerListener>();
}

}  // namespace qlFW
