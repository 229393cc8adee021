// Finding the named parts of a door model; a missing part is a template fault, logged with the
// door's name and the path.
#pragma once
#include <string_view>

#include "platform/core/SceneObject.h"

platform::SceneObject* FindDoorPart(const platform::Component& door, std::string_view path);
// Shows or hides a part that may be missing.
void SetPartActive(const platform::Ref<platform::SceneObject>& part, bool active);
