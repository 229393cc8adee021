// Where the bot looks: the game's panels by catalogue name, as the UI manager holds them, and
// the scene objects and components inside them by path. Nothing here creates a manager or a
// panel: a screen without them answers empty.
#pragma once
#include <string>

#include "game/ui/EUIName.h"
#include "platform/core/SceneObject.h"

namespace qlFW {
class UIManager;
}

namespace PanelLookup {

// The running engine's UI manager; empty when there is none.
qlFW::UIManager* Manager();

// The open panel's scene object; empty while it loads or when it is not open.
platform::SceneObject* Panel(EUIName name);
// True while the panel's template is still on its way.
bool Loading(EUIName name);
// An object inside the open panel by its path ("LevelWeaponView/Item1"); empty when the panel
// is not open or the object is missing or inactive.
platform::SceneObject* Find(EUIName name, const std::string& path);

template <class T>
T* Component(EUIName name, const std::string& path) {
  platform::SceneObject* object = Find(name, path);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace PanelLookup
