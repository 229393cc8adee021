// The transition table's lookups.
#include "game/roles/StateTranslate.h"

// Resolves a transition in two steps: the row of the state being left, then the kind of transition
// within that row. Rows and their maps are made on the first write, and a lookup creates neither.
void StateTranslateData::AddTranslate(EStateTranslate translate, EStateName state) {
  if (!translateDict) translateDict = std::make_unique<std::map<EStateTranslate, EStateName>>();
  (*translateDict)[translate] = state;
}

EStateName StateTranslateData::GetExitState(EStateTranslate translate) const {
  if (!translateDict) return EStateName::Undefined;
  auto it = translateDict->find(translate);
  return it == translateDict->end() ? EStateName::Undefined : it->second;
}

void StateTranslate::AddTranslateData(EStateName state, EStateTranslate translate, EStateName target) {
  // A new state gets an empty pointer here, which must be filled at once: GetExitState follows a
  // stored row without checking it.
  std::shared_ptr<StateTranslateData>& data = translateDataDict[state];
  if (!data) data = std::make_shared<StateTranslateData>(state);
  data->AddTranslate(translate, target);
}

void StateTranslate::AddTranslateData(std::shared_ptr<StateTranslateData> data) {
  // The move only empties data in the assignment itself, after the key has been read from it.
  if (data) translateDataDict[data->StateName()] = std::move(data);
}

EStateName StateTranslate::GetExitState(EStateName step, EStateTranslate translate) const {
  auto it = translateDataDict.find(step);
  return it == translateDataDict.end() ? EStateName::Undefined : it->second->GetExitState(translate);
}
