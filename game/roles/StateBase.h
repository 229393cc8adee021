// A state of the generic state machine: its name, an entry check, the entry action and the
// exit. States are made through Create, which runs Init once the state is fully built.
#pragma once
#include <memory>
#include <utility>

#include "game/roles/EStateName.h"

class StateBase {
 public:
  virtual ~StateBase() = default;

  template <class T, class... A>
  static std::unique_ptr<T> Create(A&&... args) {
    std::unique_ptr<T> state(new T(std::forward<A>(args)...));
    state->Init();
    return state;
  }

  EStateName StateName() const { return stateName; }

  virtual bool EnterCheck() { return true; }
  // The entry action.
  virtual void Executor() {}
  virtual void Exit(EStateTranslate /*translate*/) {}

 protected:
  explicit StateBase(EStateName name) : stateName(name) {}
  virtual void Init() {}

 private:
  EStateName stateName;
};
