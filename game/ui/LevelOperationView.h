// The container of the five door operations: it slides in the one that belongs to a door type
// (the door kind table says which, with the door's damage interval) and slides it out when the
// door breaks, counting the door in the level model when it was played with a top result, and
// turns the operations' results into the game's named events (with the vibrations that go with
// them).
#pragma once
#include <map>
#include <vector>

#include "framework/ui/ViewBase.h"
#include "game/config/ConfigEnums.h"
#include "game/ui/AligningOperation.h"
#include "game/ui/LockOperation.h"
#include "game/ui/PasswordOperation2.h"
#include "game/ui/SpeedOperation2.h"
#include "game/ui/StrengthOperation.h"

class LevelOperationView : public qlFW::ViewBase {
 public:
  void ShowOperation(EDoorType doorType);
  void HideOperation();
  void SetAllViewVisable(bool value);
  BaseOperation* CurrOperation() const { return currOperation.Get(); }
  BaseOperation* OperationOf(EDoorType doorType) const;

 protected:
  void Init() override;

 private:
  platform::Ref<SpeedOperation2> speedOperation;
  platform::Ref<StrengthOperation> strengthOperation;
  platform::Ref<AligningOperation> aligningOperation;
  platform::Ref<LockOperation> lockOperation;
  platform::Ref<PasswordOperation2> passwordOperation;
  std::vector<platform::Ref<BaseOperation>> operations;
  platform::Ref<BaseOperation> currOperation;
  std::map<EDoorType, platform::Ref<BaseOperation>> operationDict;
};
