// The state machine's optional transition table: for a state, which state each kind of
// transition leads to. A missing entry or mapping leads to Undefined.
#pragma once
#include <map>
#include <memory>

#include "game/roles/EStateName.h"

class StateTranslateData {
 public:
  explicit StateTranslateData(EStateName state) : stateName(state) {}

  EStateName StateName() const { return stateName; }
  // A later mapping of the same kind replaces the earlier.
  void AddTranslate(EStateTranslate translate, EStateName state);
  EStateName GetExitState(EStateTranslate translate) const;

 private:
  EStateName stateName;
  std::unique_ptr<std::map<EStateTranslate, EStateName>> translateDict;  // made on the first mapping
};

class StateTranslate {
 public:
  void AddTranslateData(EStateName state, EStateTranslate translate, EStateName target);
  // Replaces any entry of the data's state.
  void AddTranslateData(std::shared_ptr<StateTranslateData> data);
  EStateName GetExitState(EStateName step, EStateTranslate translate) const;

 private:
  std::map<EStateName, std::shared_ptr<StateTranslateData>> translateDataDict;
};
