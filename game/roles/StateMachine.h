// A small finite-state machine: states registered by name, changes by name (the roles' only
// form) or through the transition table when a state refuses its entry. Changing to the state
// that is current runs its exit and its entry again, which the roles rely on to replay an attack.
#pragma once
#include <map>
#include <memory>

#include "game/roles/StateBase.h"
#include "game/roles/StateTranslate.h"

class StateMachine {
 public:
  explicit StateMachine(StateTranslate translate = {}) : stateTranslate(std::move(translate)) {}

  // The first registration of a name stays; a later one is dropped.
  void AddState(std::unique_ptr<StateBase> state);
  void AddTranslateData(EStateName state, EStateTranslate translate, EStateName target);

  // An unregistered name logs "not exist step {0}" and changes nothing.
  void ChangeState(EStateName step);
  void ChangeState(EStateTranslate translate);
  void Init(EStateName step) { ChangeState(step); }

  // Empty until the first change.
  StateBase* CurrState() const { return currState; }
  EStateName CurrStateName() const { return currState ? currState->StateName() : EStateName::Undefined; }

 private:
  std::map<EStateName, std::unique_ptr<StateBase>> stateDict;
  StateBase* currState = nullptr;
  StateTranslate stateTranslate;
};
