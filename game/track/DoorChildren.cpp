// Door part lookups.
#include "game/track/DoorChildren.h"

#include <string>

#include "platform/core/Log.h"

// Finds a door's part by its path below the door and logs a miss instead of failing, so a caller
// can keep the null result and pass it to SetPartActive, which skips it.
platform::SceneObject* FindDoorPart(const platform::Component& door, std::string_view path) {
  platform::Transform* found = door.GetTransform().Find(path);
  if (!found) {
    platform::Log::Error("door '" + door.GetSceneObject().Name() + "' has no part '" + std::string(path) + "'");
    return nullptr;
  }
  return &found->GetSceneObject();
}

void SetPartActive(const platform::Ref<platform::SceneObject>& part, bool active) {
  if (platform::SceneObject* object = part.Get()) object->SetActive(active);
}
