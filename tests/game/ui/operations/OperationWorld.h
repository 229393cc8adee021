// The level panel open at a door of a chosen type, with that door's operation slid into place:
// the operations suites work the real operation children of the real panel with the finger.
#pragma once
#include <string>

#include "game/ui/LevelOperationView.h"
#include "game/ui/LevelPanel.h"
#include "tests/game/ui/screens/ScreenWorld.h"

namespace optest {

inline const std::string kOperations = "UIRoot/Canvas/Normal/LevelPanel/LevelOperation/";

class OperationWorld : public screentest::ScreenWorld {
 public:
  explicit OperationWorld(EDoorType type) {
    AtDoorOfType(type);
    panel = Open<LevelPanel>(EUIName::Level);
    operations = panel->OperationView();
    operations->ShowOperation(type);
    StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
  }

  template <class T>
  T* Operation(EDoorType type) {
    return dynamic_cast<T*>(operations->OperationOf(type));
  }

  LevelPanel* panel = nullptr;
  LevelOperationView* operations = nullptr;
  screentest::EventLog events;
};

}  // namespace optest
