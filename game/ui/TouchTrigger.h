// The event trigger of a touch area, added when the template gave it none, with an action for one
// kind of pointer event.
#pragma once
#include "platform/delegate/Delegate.h"
#include "platform/ui/EventTrigger.h"

void AddTouchListener(platform::SceneObject& touch, platform::EventTriggerType type,
                      platform::Action<platform::PointerEventData&> action);
