// State changes by name and through the transition table.
#include "game/roles/StateMachine.h"

#include <string>

#include "platform/core/Log.h"

// Owns the registered states and points at the current one, which stays valid because no state is
// ever removed. A change by name looks the target up before it touches the current state, so an
// unknown name leaves everything as it was.
void StateMachine::AddState(std::unique_ptr<StateBase> state) {
  if (!state) return;
  EStateName name = state->StateName();
  stateDict.try_emplace(name, std::move(state));
}

void StateMachine::AddTranslateData(EStateName state, EStateTranslate translate, EStateName target) {
  stateTranslate.AddTranslateData(state, translate, target);
}

void StateMachine::ChangeState(EStateName step) {
  auto it = stateDict.find(step);
  if (it == stateDict.end()) {
    platform::Log::Error("not exist step " + std::string(ToString(step)));
    return;
  }
  if (currState) currState->Exit(EStateTranslate::GoOn);
  // Made current before its entry check, so that a refusal is looked up under the refusing state's
  // own GoOnError mapping.
  currState = it->second.get();
  if (currState->EnterCheck())
    currState->Executor();
  else
    ChangeState(EStateTranslate::GoOnError);
}

void StateMachine::ChangeState(EStateTranslate translate) {
  if (!currState) return;
  EStateName target = stateTranslate.GetExitState(currState->StateName(), translate);
  currState->Exit(translate);
  ChangeState(target);
}
